#include "hostsim/plexa/PartPlacer.h"

#include "hostsim/plexa/HandleTable.h"
#include "hostsim/plexa/ObjectBounds.h"

#include <optional>
#include <vector>

namespace hostsim {

namespace {

constexpr int32_t TextGap = 2;

// Quarter turns and mirroring keep a rectangle upright, so the library body's extent is placed by its corners.
Rect bodyExtent(const SheetObject& part, const PartLibrary& library) {
    const LibraryPart* libraryPart = libraryPartOf(part, library);
    std::optional<Rect> extent;
    if (!libraryPart)
        return Rect::fromCorners(part.location, part.location);
    for (const auto& item : libraryPart->items) {
        if (item->kind == Kind::Pin)
            continue;
        const Rect bounds = boundsOf(*item);
        extent = extent ? extent->united(bounds) : bounds;
    }
    if (!extent)
        return Rect::fromCorners(part.location, part.location);
    const Placement placement = Placement::of(part);
    return Rect::fromCorners(placement.apply({extent->left, extent->bottom}),
                             placement.apply({extent->right, extent->top}));
}

void placeTexts(SheetObject& part) {
    const DefaultTextPlaces places(part);
    for (SheetObject* text : part.part->texts()) {
        if (!text->autoPlace)
            continue;
        text->autoPlace = false;
        text->location = places.of(*text);
    }
}

// The pins (or else the body items) of the part's library part, placed for the part.
std::vector<std::unique_ptr<SheetObject>> placedItems(const SheetObject& part, const PartLibrary& library, bool pins) {
    std::vector<std::unique_ptr<SheetObject>> placed;
    const LibraryPart* libraryPart = libraryPartOf(part, library);
    if (!libraryPart)
        return placed;
    const Placement placement = Placement::of(part);
    for (const auto& item : libraryPart->items) {
        if ((item->kind == Kind::Pin) == pins)
            placed.push_back(placeItem(*item, placement));
    }
    return placed;
}

Point turnedCorner(Point p, const Placement& from, const Placement& to) {
    return to.apply(from.invert(p));
}

// The lines of the part's visible pins, which its texts keep clear of.
std::vector<Rect> visiblePinLines(const SheetObject& part) {
    std::vector<Rect> lines;
    for (const auto& pin : part.part->pins) {
        if (!pin->pin->isHidden || part.part->showHiddenPins)
            lines.push_back(Rect::fromCorners(pin->location, pin->pin->bodyEnd(pin->location)));
    }
    return lines;
}

// The first pin line the text at `anchor` would cross, or none.
const Rect* crossedPin(const std::vector<Rect>& pins, Point anchor, const SheetObject& text) {
    const Rect box = textBounds(anchor, text.text, 0);
    for (const Rect& pin : pins) {
        if (pin.intersects(box))
            return &pin;
    }
    return nullptr;
}

} // namespace

DefaultTextPlaces::DefaultTextPlaces(const SheetObject& part) : part_(part), pinLines_(visiblePinLines(part)) {}

Point DefaultTextPlaces::of(const SheetObject& text) const {
    const Rect& body = part_.part->body;
    const bool designator = &text == part_.part->designator.get();
    const bool turned = part_.part->orientation & 1;
    Point anchor;
    if (turned) {
        // A part turned by a quarter has its texts beside it, the designator above the middle.
        const int64_t middle = (int64_t{body.bottom} + body.top) / 2;
        anchor = {saturate(int64_t{body.right} + 2 * TextGap),
                  saturate(designator ? middle + TextGap : middle - TextGap - TextHeight)};
    } else {
        anchor = designator ? Point{body.left, saturate(int64_t{body.top} + TextGap)}
                            : Point{body.left, saturate(int64_t{body.bottom} - TextGap - TextHeight)};
    }
    // A text that would cross a pin moves along past it: to the right of a pin leaving the top or bottom of an
    // upright part, above (the designator) or below (the others) a pin leaving the side of a turned one.
    for (size_t moves = 0; moves < pinLines_.size(); ++moves) {
        const Rect* pin = crossedPin(pinLines_, anchor, text);
        if (!pin)
            break;
        if (!turned)
            anchor.x = saturate(int64_t{pin->right} + 2 * TextGap);
        else if (designator)
            anchor.y = saturate(int64_t{pin->top} + TextGap);
        else
            anchor.y = saturate(int64_t{pin->bottom} - TextGap - TextHeight);
    }
    return anchor;
}

void completeTexts(SheetObject& part) {
    PartRecord& record = *part.part;
    // Every query of a part comes here: only the first finds anything to do.
    if (record.textsComplete)
        return;
    bool placed = false;
    for (int field = 0; field < PartTextFieldCount; ++field) {
        if (record.textField(field) || record.deferredTexts[field])
            continue;
        if (!placed) {
            record.deferredTextPlace = DefaultTextPlaces(part).of(deferredTextDefaults());
            placed = true;
        }
        if (part.handle) {
            record.deferredTexts[field] = handleTable().add(HandleType::DeferredText, &part, static_cast<uint8_t>(field));
            continue;
        }
        // A part outside the server's table gets objects, which take handles when it is attached.
        record.textField(field) = record.newDeferredText();
    }
    record.textsComplete = true;
}

std::vector<std::unique_ptr<SheetObject>> libraryPins(const SheetObject& part, const PartLibrary& library) {
    auto pins = placedItems(part, library, true);
    for (auto& pin : pins) {
        pin->ownerPartId = part.part->partId;
        pin->ownerDisplayMode = part.part->compDisplayMode;
    }
    return pins;
}

const LibraryPart* libraryPartOf(const SheetObject& part, const PartLibrary& library) {
    const LibraryComponent* component = library.find(part.part->libReference);
    return component ? component->findPart(part.part->partId, part.part->compDisplayMode) : nullptr;
}

void replacePins(SheetObject& part, const PartLibrary& library) {
    PartRecord& record = *part.part;
    record.pins = libraryPins(part, library);
    record.pinsFromLibrary = false;
    if (part.handle) {
        for (auto& pin : record.pins)
            pin->attach(part.document, &part);
    }
    record.body = bodyExtent(part, library);
}

void placePart(SheetObject& part, const PartLibrary& library) {
    if (part.part->pinsFromLibrary)
        replacePins(part, library);
    else
        part.part->body = bodyExtent(part, library);
    placeTexts(part);
}

void movePart(SheetObject& part, const Placement& from) {
    const Placement to = Placement::of(part);
    PartRecord& record = *part.part;
    for (auto& pin : record.pins)
        replaceItem(*pin, from, to);
    for (SheetObject* text : record.texts())
        text->location = turnedCorner(text->location, from, to);
    record.deferredTextPlace = turnedCorner(record.deferredTextPlace, from, to);
    record.body = Rect::fromCorners(turnedCorner({record.body.left, record.body.bottom}, from, to),
                                    turnedCorner({record.body.right, record.body.top}, from, to));
}

std::vector<std::unique_ptr<SheetObject>> placedBody(const SheetObject& part, const PartLibrary& library) {
    return placedItems(part, library, false);
}

} // namespace hostsim
