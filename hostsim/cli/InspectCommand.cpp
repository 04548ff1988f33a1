// tessellon-sim inspect SHEET: one JSON line per object, as the schematic server reports it.
#include <iostream>
#include <memory>

#include "hostsim/cli/Commands.h"
#include "hostsim/plexa/FieldCodec.h"
#include "hostsim/plexa/ObjectBounds.h"

namespace hostsim {

namespace {

// One JSON object per sheet object; fields that do not apply to the object's kind are left out
// rather than written empty.
Json describe(const SheetObject& object) {
    const Rect bounds = boundsOf(object);
    Json line = Json::object();
    line["handle"] = object.handle;
    line["kind"] = static_cast<int>(object.kind);
    line["name"] = kindInfo(object.kind).name;
    // The order left, bottom, right, top is the one the help text promises, so scripts reading
    // "bounds" by position depend on it.
    line["bounds"] = {bounds.left, bounds.bottom, bounds.right, bounds.top};
    line["selected"] = object.selection != 0;
    // Vertices are written only for kinds whose shape is Shape::Vertices; for other kinds the key
    // is absent.
    if (kindInfo(object.kind).shape == Shape::Vertices) {
        Json vertices = Json::array();
        for (const Point& vertex : object.vertices)
            vertices.push_back({vertex.x, vertex.y});
        line["vertices"] = vertices;
    }
    if (!object.text.empty())
        line["text"] = object.text;
    // Only parts carry designator, library reference and pins.
    if (object.part) {
        line["designator"] = object.part->designator->text;
        line["libReference"] = object.part->libReference;
        Json pins = Json::array();
        for (const auto& pin : object.part->pins) {
            // A hidden pin is listed only when its part shows hidden pins, so the list matches
            // what is drawn.
            if (pin->pin->isHidden && !object.part->showHiddenPins)
                continue;
            const Point inner = pin->pin->bodyEnd(pin->location);
            // Each pin is [x1, y1, x2, y2]: its location (the connecting end) first, then the body
            // end computed from it.
            pins.push_back({pin->location.x, pin->location.y, inner.x, inner.y});
        }
        line["pins"] = pins;
    }
    return line;
}

} // namespace

void addInspectCommand(CommandLine& commandLine) {
    // Shared so that the string the SHEET option writes into stays alive for the callback after
    // this function returns.
    auto sheet = std::make_shared<std::string>();
    CLI::App& command = commandLine.add(
        "inspect",
        "Print one JSON line per object of a sheet: handle, kind code, kind name, bounds [left, bottom, right, top] "
        "as the schematic server reports them, selected, vertices, and for parts their visible pins as "
        "[x1, y1, x2, y2] (the connecting end first).",
        [sheet] {
            // A sheet that cannot be read throws InputError here, which CommandLine::run turns
            // into exit 2.
            const Document& document = openSheet(*sheet);
            for (const auto& object : document.objects())
                std::cout << describe(*object).dump() << "\n";
            return ExitDone;
        });
    command.add_option("SHEET", *sheet, "The sheet file (.sch)")->required();
}

} // namespace hostsim
