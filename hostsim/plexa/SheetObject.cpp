/*
 * Builds schematic objects with each kind's defaults, deep-copies them, and gives them handles in
 * the handle table and takes those handles back. attach gives an object a handle, then walks a
 * part's texts and pins so that they get handles too, with the part as their owner. A part text
 * that is still deferred has only a DeferredText slot, which names its part and its field. On
 * first lookup, sheetObject turns that slot into a real text object. The object keeps the same
 * handle, its part stores it in the field, and the part's deferred entry for that field is
 * cleared, so each handle has exactly one holder that gives it back.
 */
#include "hostsim/plexa/SheetObject.h"

#include "hostsim/plexa/Document.h"
#include "hostsim/plexa/HandleTable.h"

#include <utility>

namespace hostsim {

namespace {

// Colors are stored as the host stores them: 0x00BBGGRR.
constexpr int32_t Navy = 0x800000;
constexpr int32_t Maroon = 0x000080;
constexpr int32_t PaleYellow = 0xB0FFFF;

} // namespace

std::unique_ptr<SheetObject> makePartText(Kind kind) {
    auto text = std::make_unique<SheetObject>();
    text->kind = kind;
    // Descriptions and the comment (kind Text) start hidden; the designator and the part type
    // start visible.
    text->isHidden = kind == Kind::Text ? 1 : 0;
    // Only the designator gets a color; every other part text keeps 0.
    text->color = kind == Kind::Designator ? Navy : 0;
    text->autoPlace = true;
    return text;
}

Point PinRecord::bodyEnd(Point outerEnd) const {
    // Adding 2 reverses the pin's direction, so stepping `length` back from the outer end reaches
    // the body end. For example, a pin with orientation 0 (right) and length 20 whose outer end is
    // at (100, 50) has its body end at (80, 50).
    return stepInDirection(outerEnd, static_cast<uint8_t>(orientation + 2), length);
}

// Only the designator and the part type exist from the start; descriptions, comment and pins start
// empty.
PartRecord::PartRecord() : designator(makePartText(Kind::Designator)), partType(makePartText(Kind::PartType)) {}

PartRecord::~PartRecord() {
    // A deferred text has no object whose destructor would remove its handle, so the part removes
    // it here. Entries of 0 belong to fields that are objects or that have no handle.
    for (const Handle handle : deferredTexts) {
        if (handle)
            handleTable().remove(handle);
    }
}

std::unique_ptr<SheetObject> PartRecord::newDeferredText() const {
    // clone leaves the copy without handle, document or owner; the location is then replaced by
    // the place all deferred texts share.
    auto text = deferredTextDefaults().clone();
    text->location = deferredTextPlace;
    return text;
}

std::vector<Handle> PartRecord::textHandles() const {
    // The order matches texts(). Fields 0 to 15 are descriptions and field 16 is the comment. A
    // field with neither an object nor a deferred handle is left out, but the designator and part
    // type handles are always pushed, even while they are still 0.
    std::vector<Handle> handles{designator->handle};
    for (int field = 0; field < PartTextFieldCount; ++field) {
        if (const Handle handle = textFieldHandle(field))
            handles.push_back(handle);
    }
    handles.push_back(partType->handle);
    return handles;
}

std::vector<SheetObject*> PartRecord::texts() const {
    std::vector<SheetObject*> result{designator.get()};
    // Deferred texts have no object, so they are absent here, unlike in textHandles.
    for (const auto& description : descriptions) {
        if (description)
            result.push_back(description.get());
    }
    if (comment)
        result.push_back(comment.get());
    result.push_back(partType.get());
    return result;
}

SheetObject::~SheetObject() {
    if (handle)
        handleTable().remove(handle);
}

void SheetObject::attach(Document* onDocument, SheetObject* ownedBy) {
    // The handle is added only once, so attaching again (to another document or owner) keeps it.
    if (!handle)
        handle = handleTable().add(HandleType::Object, this);
    document = onDocument;
    owner = ownedBy;
    if (!part)
        return;
    // Children are attached with this object as their owner; pins have no part record, so the
    // recursion stops at them.
    for (SheetObject* text : part->texts())
        text->attach(onDocument, this);
    for (auto& pinObject : part->pins)
        pinObject->attach(onDocument, this);
}

void SheetObject::changed() const {
    // Loose objects, which have no document, report no change.
    if (document)
        document->changed(*this);
}

namespace {

// Makes the deferred text of a part's field an object, under the handle it had.
SheetObject& makeDeferredTextObject(SheetObject& part, int field) {
    // This needs a part record and a non-zero deferred handle for the field. Both hold when it is
    // reached from a DeferredText slot.
    PartRecord& record = *part.part;
    auto text = record.newDeferredText();
    // std::exchange zeroes the part's entry, so the part's destructor will not remove a handle
    // that the new object's destructor now removes.
    text->handle = std::exchange(record.deferredTexts[field], 0);
    text->document = part.document;
    text->owner = &part;
    // The slot now names the text object instead of the part, so later lookups take the Object
    // branch in sheetObject.
    handleTable().retarget(text->handle, HandleType::Object, text.get());
    // The assignment stores the object in the part's field and returns a reference to that stored
    // object.
    return *(record.textField(field) = std::move(text));
}

} // namespace

const SheetObject& deferredTextDefaults() {
    // This function-local static is built once, on the first call. Deferred texts are placed at
    // the part's shared place, not by the library, so autoPlace is cleared.
    static const std::unique_ptr<SheetObject> defaults = [] {
        auto text = makePartText(Kind::Text);
        text->autoPlace = false;
        return text;
    }();
    return *defaults;
}

SheetObject* sheetObject(Handle handle) {
    const HandleTable::Slot* slot = handleTable().slotOf(handle);
    // A handle the table does not know gives null.
    if (!slot)
        return nullptr;
    if (slot->type == HandleType::Object)
        return static_cast<SheetObject*>(slot->item);
    if (slot->type == HandleType::DeferredText)
        return &makeDeferredTextObject(*static_cast<SheetObject*>(slot->item), slot->detail);
    return nullptr;
}

std::unique_ptr<SheetObject> SheetObject::clone() const {
    auto copy = std::make_unique<SheetObject>();
    // Only ObjectFields are copied, so the copy's handle stays 0, its document and owner stay
    // null, and it has no part or pin record yet.
    static_cast<ObjectFields&>(*copy) = *this;
    if (pin)
        copy->pin = std::make_unique<PinRecord>(*pin);
    if (part) {
        copy->part = std::make_unique<PartRecord>();
        PartRecord& to = *copy->part;
        // Only PartFields are copied. The copy's deferredTexts are all 0 and its textsComplete is
        // false.
        static_cast<PartFields&>(to) = *part;
        to.designator = part->designator->clone();
        to.partType = part->partType->clone();
        if (part->comment)
            to.comment = part->comment->clone();
        for (int field = 0; field < PartTextFieldCount; ++field) {
            if (part->deferredTexts[field])
                to.textField(field) = part->newDeferredText();
        }
        for (int i = 0; i < PartDescriptionCount; ++i) {
            if (part->descriptions[i])
                to.descriptions[i] = part->descriptions[i]->clone();
        }
        for (const auto& pinObject : part->pins)
            to.pins.push_back(pinObject->clone());
    }
    return copy;
}

// Kinds without a case, including all text kinds, Arc, Line and Image, get lineWidth 1 and
// otherwise the plain field defaults.
std::unique_ptr<SheetObject> makeObject(Kind kind, bool allTexts) {
    auto object = std::make_unique<SheetObject>();
    object->kind = kind;
    switch (kind) {
    case Kind::Wire:
    case Kind::Junction:
        object->color = Navy;
        object->lineWidth = 1;
        object->size = 1;
        break;
    case Kind::Bus:
    case Kind::BusEntry:
        object->color = Navy;
        object->lineWidth = 2;
        break;
    case Kind::Port:
        object->color = Maroon;
        object->areaColor = PaleYellow;
        object->textColor = Maroon;
        object->width = 60;
        break;
    case Kind::PowerObject:
        object->color = Maroon;
        object->orientation = 1;
        break;
    case Kind::Rectangle:
    case Kind::RoundRectangle:
    case Kind::Ellipse:
    case Kind::Polygon:
    case Kind::Pie:
        object->color = Maroon;
        object->areaColor = PaleYellow;
        object->lineWidth = 1;
        break;
    case Kind::Part:
        object->part = std::make_unique<PartRecord>();
        // With allTexts set, a part has 19 texts: the designator and part type from the
        // constructor, 16 descriptions and the comment.
        if (allTexts) {
            for (auto& description : object->part->descriptions)
                description = makePartText(Kind::Text);
            object->part->comment = makePartText(Kind::Text);
        }
        break;
    case Kind::Pin:
        object->pin = std::make_unique<PinRecord>();
        // Every other pin value keeps its PinRecord default.
        object->pin->length = 20;
        break;
    default:
        object->lineWidth = 1;
        break;
    }
    return object;
}

} // namespace hostsim
