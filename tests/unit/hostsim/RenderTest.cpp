// Pictures of sheets: the selection and routes are shown, texts cannot break the picture, and the texts of parts
// keep clear of their pins and bodies.
#include <gtest/gtest.h>

#include "hostsim/plexa/ObjectBounds.h"
#include "hostsim/render/ObjectPainter.h"
#include "hostsim/render/SheetRenderer.h"
#include "hostsim/sheetgen/SheetGenerator.h"
#include "tests/unit/hostsim/StoreFixture.h"

namespace hostsim::test {
namespace {

// The search restarts one character past each hit, so overlapping matches are counted. For
// example, "aa" occurs twice in "aaa".
size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class RenderTest : public StoreTest {};

TEST_F(RenderTest, SelectionAndRoutesAreShown) {
    Document& amplifier = openCurrent(example("amplifier.sch"));
    const std::string plain = renderSheet(amplifier);
    // The dash pattern "3,2" is the mark of a selected object, so a picture with nothing selected
    // must contain none.
    EXPECT_EQ(0u, count(plain, "stroke-dasharray=\"3,2\"")) << "nothing selected yet";
    EXPECT_NE(std::string::npos, plain.find(">U1</text>"));
    EXPECT_NE(std::string::npos, plain.find(">Small amplifier</text>"));

    EXPECT_GE(amplifier.selectInside({300, 440, 500, 600}), 3u);
    const std::string selected = renderSheet(amplifier);
    size_t selections = 0;
    for (const auto& object : amplifier.objects())
        selections += object->selection;
    // Each selected object draws exactly one dashed outline, whatever its kind.
    EXPECT_EQ(selections, count(selected, "stroke-dasharray=\"3,2\""));

    const SheetObject& wire = find(amplifier, Kind::Wire);
    // Routing one wire must add exactly one more stroke in the route color.
    const std::string routed = renderSheet(amplifier, {{wire.handle}, 4000, {}});
    EXPECT_EQ(count(selected, "#ff6600") + 1, count(routed, "#ff6600"));
}

TEST_F(RenderTest, TextsAreEscaped) {
    Document& document = store().create("escape.sch");
    auto label = makeObject(Kind::NetLabel);
    // The text holds all four characters that XML escapes, plus a control character. In the
    // expected output the control character shows as a space, followed directly by the "<" that
    // opens the closing tag.
    label->text = "<a & \"b\">\x01";
    document.add(std::move(label));
    const std::string picture = renderSheet(document);
    EXPECT_NE(std::string::npos, picture.find("&lt;a &amp; &quot;b&quot;&gt; <"));
    EXPECT_EQ(std::string::npos, picture.find("<a &"));
}

// The line of a visible pin, from its outer end to the body.
std::optional<Rect> pinLine(const SheetObject& part, const SheetObject& pin) {
    // A hidden pin draws no line unless its part shows hidden pins. Such pins are left out of
    // every clearance check below.
    if (pin.pin->isHidden && !part.part->showHiddenPins)
        return std::nullopt;
    // The line is a degenerate rectangle, zero width or zero height, from the pin's outer end to
    // where it meets the body.
    return Rect::fromCorners(pin.location, pin.pin->bodyEnd(pin.location));
}

// Each pin number lies beside its own pin, between its ends, and crosses no pin; the designator and part type
// cross no pin and no body: on the examples and on generated sheets of every part of the library, turned each way.
TEST_F(RenderTest, PinNumbersAndPartTextsStayClearOfPinsAndBodies) {
    // The three examples plus two generated sheets of 60 parts each, with seeds 1 and 2.
    std::vector<const Document*> sheets{&store().open(example("amplifier.sch")),
                                        &store().open(example("amplifier-unwired.sch")),
                                        &store().open(example("board.sch"))};
    for (const uint32_t seed : {1u, 2u})
        sheets.push_back(&generateSheet(shippedLibraryFile(), {.parts = 60, .seed = seed},
                                        "generated" + std::to_string(seed) + ".sch"));
    for (const Document* sheet : sheets) {
        for (const auto& part : sheet->objects()) {
            if (!part->part)
                continue;
            const PartRecord& record = *part->part;
            SCOPED_TRACE(sheet->fileName().filename().string() + " " + record.designator->text);
            std::vector<Rect> lines;
            for (const auto& pin : record.pins) {
                if (const auto line = pinLine(*part, *pin))
                    lines.push_back(*line);
            }
            for (const auto& pin : record.pins) {
                const auto own = pinLine(*part, *pin);
                if (!own || !pin->pin->showDesignator)
                    continue;
                const Rect number = pinNumberBox(*pin);
                // An odd orientation means the pin runs vertically, so the number box must fit
                // within the pin's span in y rather than in x.
                const bool vertical = pin->pin->orientation & 1;
                EXPECT_TRUE(vertical ? own->bottom <= number.bottom && number.top <= own->top
                                     : own->left <= number.left && number.right <= own->right)
                    << "number of pin " << pin->pin->designator << " runs past its pin";
                // The list includes the pin's own line, so the number must sit beside its pin
                // without touching it.
                for (const Rect& line : lines)
                    EXPECT_FALSE(number.intersects(line)) << "number of pin " << pin->pin->designator;
            }
            // Only the designator and the part type are checked. Their boxes come from the same
            // text measure the renderer uses.
            for (const SheetObject* text : {record.designator.get(), record.partType.get()}) {
                const Rect box = textBounds(text->location, text->text, text->orientation);
                EXPECT_FALSE(box.intersects(record.body)) << text->text << " on the body";
                for (const Rect& line : lines)
                    EXPECT_FALSE(box.intersects(line)) << text->text << " crosses a pin";
            }
        }
    }
}

} // namespace
} // namespace hostsim::test
