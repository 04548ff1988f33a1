/*
 * Reads a part library from JSON and writes it back. The top object holds format, version and
 * components. A component's plain fields go through ComponentTable, while its parts are read by
 * hand: partId, displayMode, and items, each item through readObject in library context. Reading
 * refuses unknown keys, a repeated part id and display mode within a component, and a repeated
 * library reference, throwing FormatError at the offending place. readLibraryFile turns that error
 * into a SheetError naming the file. Writing leaves out component fields equal to a default
 * component's.
 */
#include "hostsim/plexa/LibraryFile.h"

#include "hostsim/plexa/ObjectCodec.h"

namespace hostsim {

namespace {

constexpr const char* LibraryFormat = "tessellon-library";
constexpr int LibraryVersion = 1;

using L = LibraryComponent;
constexpr Field<L> ComponentTable[] = {
    {"libReference", &L::libReference}, {"description", &L::description}, {"designatorPrefix", &L::designatorPrefix},
    {"footprint", &L::footprint},       {"partType", &L::partType},
};

// Format and version are each optional; only when present must they match. A format that is not
// text, or a version that is not an integer, already fails inside readText or readInt32.
void checkFormat(const Json& json, const std::string& place, const char* format, int version) {
    if (const auto it = json.find("format"); it != json.end() && readText(*it, childPlace(place, "format")) != format)
        throw FormatError(childPlace(place, "format"), std::string("expected \"") + format + "\"");
    if (const auto it = json.find("version");
        it != json.end() && readInt32(*it, childPlace(place, "version")) != version)
        throw FormatError(childPlace(place, "version"), "this host reads version " + std::to_string(version));
}

std::unique_ptr<LibraryPart> readPart(const Json& json, const std::string& place) {
    auto part = std::make_unique<LibraryPart>();
    for (const auto& [key, value] : requireObject(json, place).items()) {
        const std::string at = childPlace(place, key);
        if (key == "partId") {
            part->partId = readInt32(value, at);
            // Ids 0 and below are refused. Any byte is accepted as the display mode.
            if (part->partId < 1)
                throw FormatError(at, "part ids start at 1");
        } else if (key == "displayMode") {
            part->displayMode = readByte(value, at);
        } else if (key == "items") {
            const Json& items = requireArray(value, at);
            for (size_t i = 0; i < items.size(); ++i)
                part->items.push_back(readObject(items[i], childPlace(at, i), ObjectContext::Library));
        } else {
            throw FormatError(at, "unknown field " + quotedName(key) + " of a library part");
        }
    }
    return part;
}

std::unique_ptr<LibraryComponent> readComponent(const Json& json, const std::string& place) {
    auto component = std::make_unique<LibraryComponent>();
    for (const auto& [key, value] : requireObject(json, place).items()) {
        const std::string at = childPlace(place, key);
        // "parts" is a list of nested records, so it is read outside the field table.
        if (key != "parts") {
            if (!readField<L>(ComponentTable, *component, key, value, at))
                throw FormatError(at, "unknown field " + quotedName(key) + " of a library component");
            continue;
        }
        const Json& parts = requireArray(value, at);
        for (size_t i = 0; i < parts.size(); ++i) {
            auto part = readPart(parts[i], childPlace(at, i));
            // Compared against the parts read so far, so the second occurrence is the one
            // reported. Two parts with id 1 in mode 0 fail at ".../parts/1".
            if (component->findPart(part->partId, part->displayMode))
                throw FormatError(childPlace(at, i), "part " + std::to_string(part->partId) + " in display mode " +
                                                         std::to_string(part->displayMode) + " is there twice");
            component->parts.push_back(std::move(part));
        }
    }
    // Checked after all keys, since the key may come last. An empty text counts as missing.
    if (component->libReference.empty())
        throw FormatError(place, "a library component needs a \"libReference\"");
    return component;
}

} // namespace

PartLibrary readLibrary(const Json& json, const std::string& place) {
    // A top level that is not an object is refused here with that message before the format check
    // looks inside it.
    requireObject(json, place);
    checkFormat(json, place, LibraryFormat, LibraryVersion);
    PartLibrary library;
    for (const auto& [key, value] : json.items()) {
        const std::string at = childPlace(place, key);
        if (key == "format" || key == "version")
            continue;
        // A library without "components" reads as empty.
        if (key != "components")
            throw FormatError(at, "unknown field " + quotedName(key) + " of a library");
        const Json& components = requireArray(value, at);
        for (size_t i = 0; i < components.size(); ++i) {
            auto component = readComponent(components[i], childPlace(at, i));
            if (library.find(component->libReference))
                throw FormatError(childPlace(at, i),
                                  "library reference " + quotedName(component->libReference) + " is there twice");
            library.components.push_back(std::move(component));
        }
    }
    return library;
}

Json writeLibrary(const PartLibrary& library) {
    // Component fields equal to those of this default-constructed component are left out of the
    // output.
    static const LibraryComponent defaults;
    static const PartLibrary noLibrary;
    Json components = Json::array();
    for (const auto& component : library.components) {
        Json out = Json::object();
        writeFields<L>(ComponentTable, *component, defaults, out);
        Json parts = Json::array();
        for (const auto& part : component->parts) {
            Json items = Json::array();
            for (const auto& item : part->items)
                items.push_back(writeObject(*item, noLibrary));
            // Part id and display mode are always written, even when they hold default values.
            parts.push_back(Json{{"partId", part->partId}, {"displayMode", part->displayMode}, {"items", items}});
        }
        out["parts"] = parts;
        components.push_back(out);
    }
    // Format and version are always written, so a written file passes checkFormat when read back.
    return Json{{"format", LibraryFormat}, {"version", LibraryVersion}, {"components", components}};
}

PartLibrary readLibraryFile(const std::filesystem::path& file) {
    // Faults in reading or parsing the file already come out as SheetError from here. Only faults
    // in the content are caught below.
    const Json json = readJsonFile(file);
    try {
        // The empty place is the document's root, which describeFault shows as "/".
        return readLibrary(json, "");
    } catch (const FormatError& fault) {
        throw SheetError(describeFault(file, fault));
    }
}

void writeLibraryFile(const PartLibrary& library, const std::filesystem::path& file) {
    // Components, parts and their item lists on lines of their own; each item on one line.
    writeTextFile(file, layoutJson(writeLibrary(library), 6));
}

} // namespace hostsim
