// Parts as the two plug-ins see them: the part record with its texts by handle, the component record with its
// item container, the designator locks, the unique id and the pins.
#include <algorithm>
#include <tuple>

#include "hostsim/plexa/ExportSupport.h"
#include "hostsim/plexa/PartPlacer.h"
#include "hostsim/plexa/SchApi.h"

using namespace hostsim;

namespace {

// The three fields that pick which library part a placed part draws from; queryPart compares them
// before and after a write to decide whether the pins must be rebuilt.
auto libraryKey(const PartRecord& record) {
    return std::make_tuple(record.libReference, record.partId, record.compDisplayMode);
}

// Exchanges a part record through `body` (which takes the new location into `at`); a write then carries pins,
// texts and body along to the new placement, and takes the pins anew when the library part changed.
template <typename Body> int32_t queryPart(uint8_t mode, uint32_t handle, Body&& body) noexcept {
    // Both directions first run completeTexts, so the part's texts exist before the body reads or
    // writes them.
    return query(mode, handle, {Kind::Part}, [&](const Exchange& exchange, SheetObject& part) {
        completeTexts(part);
        // The body writes the location into this copy rather than into part.location, so the old
        // placement can still be captured before the move.
        Point at = part.location;
        if (exchange.reading()) {
            body(exchange, part, *part.part, at);
            return;
        }
        // The placement and library key are taken before the body runs; movePart uses the
        // placement to carry pins, texts and body from the old spot to the new one.
        const Placement before = Placement::of(part);
        const auto keyBefore = libraryKey(*part.part);
        body(exchange, part, *part.part, at);
        part.location = at;
        movePart(part, before);
        // Pins are rebuilt only when the part sits in a document, because the replacement pins
        // come from that document's library; a loose part keeps its pins.
        if (libraryKey(*part.part) != keyBefore && part.document)
            replacePins(part, part.document->library());
    });
}

// Caps the caller's highest array index at the last valid slot, so high 10 with count 4 gives 3,
// and high -1 gives -1, which makes the calling loop run zero times.
int32_t highestIndex(int32_t high, int count) {
    return std::min(high, count - 1);
}

} // namespace

// The designator, part type, comment text and description handles are read-only and are never
// taken from the caller. ExtraTexts and DescriptionHandles are arrays whose highest index the
// caller gives, and the text fields here pass no size.
PLEXA_EXPORT int32_t TESSELLON_STDCALL SchAPI_QuerySchPart(
    uint8_t Mode, uint32_t Part, int32_t* X, int32_t* Y, uint8_t* CompDisplayMode, uint8_t* IsMirrored,
    uint8_t* Orientation, uint8_t* Selection, int32_t* PartId, uint8_t* ShowHiddenFields, uint8_t* ShowHiddenPins,
    char** LibReference, char** FootPrint, char** ExtraText1, int32_t* ExtraValue1, char** ExtraTexts,
    int32_t ExtraTextsHigh, char** ExtraText2, uint32_t* DesignatorHandle, uint32_t* PartTypeHandle,
    uint32_t* ExtraTextHandle, uint32_t* DescriptionHandles, int32_t DescriptionHandlesHigh, uint8_t* ExtraByte1,
    uint8_t* ExtraByte2, int32_t* ExtraValue2, int32_t* Color, int32_t* ExtraValue3) {
    return queryPart(Mode, Part, [&](const Exchange& exchange, SheetObject& part, PartRecord& record, Point& at) {
        exchange.value(at.x, X);
        exchange.value(at.y, Y);
        exchange.value(record.compDisplayMode, CompDisplayMode);
        exchange.value(record.isMirrored, IsMirrored);
        exchange.value(record.orientation, Orientation);
        exchange.value(part.selection, Selection);
        exchange.value(record.partId, PartId);
        exchange.value(record.showHiddenFields, ShowHiddenFields);
        exchange.value(record.showHiddenPins, ShowHiddenPins);
        exchange.text(record.libReference, LibReference);
        exchange.text(record.footprint, FootPrint);
        exchange.text(record.extraText1, ExtraText1);
        exchange.value(record.extraValue1, ExtraValue1);
        // With ExtraTextsHigh 1, only slots 0 and 1 are exchanged, however many extra texts the
        // record holds; a null ExtraTexts skips the loop.
        for (int32_t i = 0; ExtraTexts && i <= highestIndex(ExtraTextsHigh, PartExtraTextCount); ++i)
            exchange.text(record.extraTexts[i], &ExtraTexts[i]);
        exchange.text(record.extraText2, ExtraText2);
        exchange.readOnly(record.designator->handle, DesignatorHandle);
        exchange.readOnly(record.partType->handle, PartTypeHandle);
        // The comment text handle is looked up by the CommentField index, and in the loop below
        // the description handles use their plain slot numbers 0 onward.
        exchange.readOnly(record.textFieldHandle(CommentField), ExtraTextHandle);
        for (int32_t i = 0; DescriptionHandles && i <= highestIndex(DescriptionHandlesHigh, PartDescriptionCount); ++i)
            exchange.readOnly(record.textFieldHandle(i), &DescriptionHandles[i]);
        exchange.value(record.extraByte1, ExtraByte1);
        exchange.value(record.extraByte2, ExtraByte2);
        exchange.value(record.extraValue2, ExtraValue2);
        exchange.value(part.color, Color);
        exchange.value(record.extraValue3, ExtraValue3);
    });
}

// Only part objects qualify, and the unique id is exchanged within the caller's Size.
PLEXA_EXPORT int32_t TESSELLON_STDCALL SchAPI_QuerySchPartUniqueId(uint8_t Mode, uint32_t Part, char** Buffer,
                                                                   int32_t Size) {
    return query(Mode, Part, {Kind::Part}, [&](const Exchange& exchange, SheetObject& part) {
        exchange.text(part.part->uniqueId, Buffer, Size);
    });
}

// The same query under another export name; the handle must still be a part.
PLEXA_EXPORT int32_t TESSELLON_STDCALL SchApiQuery_UniqueId(uint8_t Mode, uint32_t Object, char** Buffer,
                                                            int32_t Size) {
    return SchAPI_QuerySchPartUniqueId(Mode, Object, Buffer, Size);
}

// The component fields live in the ComponentRecord inside the part record, and every text field
// here uses the fixed HostStringSize. ItemContainer receives the part's own handle, so the
// component handle itself serves as its item container.
PLEXA_EXPORT int32_t TESSELLON_STDCALL SchApiQuery_SchComponent(
    uint8_t Mode, uint32_t Component, char** LibraryPath, int32_t* X, int32_t* Y, uint8_t* PinsMoveable,
    uint8_t* OverrideColors, int32_t* Color, int32_t* AreaColor, int32_t* PinColor, uint8_t* GraphicallyLocked,
    uint8_t* Selection, uint8_t* ShowPinNames, uint8_t* ShowPinNumbers, uint8_t* ShowHiddenPins,
    uint8_t* UserConfigurable, char** Description, char** LibraryName, char** DesignItemId, char** SymbolReference,
    char** Configuration, int32_t* PartId, int32_t* PartCount, uint32_t* DesignatorHandle, int32_t* VariantOption,
    uint32_t* ItemContainer) {
    return queryPart(Mode, Component, [&](const Exchange& exchange, SheetObject& part, PartRecord& record, Point& at) {
        ComponentRecord& component = record.component;
        exchange.text(component.libraryPath, LibraryPath, HostStringSize);
        exchange.value(at.x, X);
        exchange.value(at.y, Y);
        exchange.value(component.pinsMoveable, PinsMoveable);
        exchange.value(component.overrideColors, OverrideColors);
        exchange.value(part.color, Color);
        exchange.value(component.areaColor, AreaColor);
        exchange.value(component.pinColor, PinColor);
        exchange.value(component.graphicallyLocked, GraphicallyLocked);
        exchange.value(part.selection, Selection);
        exchange.value(component.showPinNames, ShowPinNames);
        exchange.value(component.showPinNumbers, ShowPinNumbers);
        // Shares showHiddenPins with SchAPI_QuerySchPart, so a change through either query shows
        // in the other.
        exchange.value(record.showHiddenPins, ShowHiddenPins);
        exchange.value(component.userConfigurable, UserConfigurable);
        exchange.text(component.description, Description, HostStringSize);
        exchange.text(component.libraryName, LibraryName, HostStringSize);
        exchange.text(component.designItemId, DesignItemId, HostStringSize);
        exchange.text(component.symbolReference, SymbolReference, HostStringSize);
        exchange.text(component.configuration, Configuration, HostStringSize);
        exchange.value(record.partId, PartId);
        exchange.value(component.partCount, PartCount);
        exchange.readOnly(record.designator->handle, DesignatorHandle);
        exchange.value(component.variantOption, VariantOption);
        exchange.readOnly(part.handle, ItemContainer);
    });
}

// Uses query rather than queryPart, so writing these locks never moves the part or rebuilds its
// pins.
PLEXA_EXPORT int32_t TESSELLON_STDCALL SchAPIQuery_ComponentDesignatorLocks(uint8_t Mode, uint32_t Component,
                                                                            uint8_t* DesignatorLocked,
                                                                            uint8_t* PartIdLocked) {
    return query(Mode, Component, {Kind::Part}, [&](const Exchange& exchange, SheetObject& part) {
        exchange.value(part.part->component.designatorLocked, DesignatorLocked);
        exchange.value(part.part->component.partIdLocked, PartIdLocked);
    });
}

// The location goes through exchangeLocation rather than plain value exchanges, while the other
// pin fields are bound directly to the pin object and its PinRecord; texts use HostStringSize.
PLEXA_EXPORT int32_t TESSELLON_STDCALL SchAPIQuery_Pin(
    uint8_t Mode, uint32_t Pin, int32_t* X, int32_t* Y, int32_t* Color, uint8_t* Selection, int32_t* OwnerPartId,
    uint8_t* OwnerDisplayMode, int32_t* Length, uint8_t* Orientation, char** Name, char** Designator,
    char** Description, char** HiddenNetName, uint8_t* Electrical, uint8_t* ShowName, uint8_t* ShowDesignator,
    int32_t* SwapIdGroup, uint8_t* SymbolInnerEdge, uint8_t* IsHidden, uint8_t* SymbolOuterEdge, uint8_t* SymbolInside,
    uint8_t* SymbolOutside, uint8_t* SymbolLineWidth, char** DefaultValue, char** FormalType, int32_t* PackageLength) {
    return query(Mode, Pin, {Kind::Pin}, [&](const Exchange& exchange, SheetObject& pinObject) {
        PinRecord& pin = *pinObject.pin;
        exchangeLocation(exchange, pinObject, X, Y);
        exchange.value(pinObject.color, Color);
        exchange.value(pinObject.selection, Selection);
        exchange.value(pinObject.ownerPartId, OwnerPartId);
        exchange.value(pinObject.ownerDisplayMode, OwnerDisplayMode);
        exchange.value(pin.length, Length);
        exchange.value(pin.orientation, Orientation);
        exchange.text(pin.name, Name, HostStringSize);
        exchange.text(pin.designator, Designator, HostStringSize);
        exchange.text(pin.description, Description, HostStringSize);
        exchange.text(pin.hiddenNetName, HiddenNetName, HostStringSize);
        exchange.value(pin.electrical, Electrical);
        exchange.value(pin.showName, ShowName);
        exchange.value(pin.showDesignator, ShowDesignator);
        exchange.value(pin.swapIdGroup, SwapIdGroup);
        exchange.value(pin.symbolInnerEdge, SymbolInnerEdge);
        exchange.value(pin.isHidden, IsHidden);
        exchange.value(pin.symbolOuterEdge, SymbolOuterEdge);
        exchange.value(pin.symbolInside, SymbolInside);
        exchange.value(pin.symbolOutside, SymbolOutside);
        exchange.value(pin.symbolLineWidth, SymbolLineWidth);
        exchange.text(pin.defaultValue, DefaultValue, HostStringSize);
        exchange.text(pin.formalType, FormalType, HostStringSize);
        exchange.value(pin.packageLength, PackageLength);
    });
}

// A shorter pin query over the same fields as SchAPIQuery_Pin, except that its texts pass no size.
PLEXA_EXPORT int32_t TESSELLON_STDCALL SchAPI_QueryPin(uint8_t Mode, uint32_t Pin, int32_t* X, int32_t* Y,
                                                       int32_t* Color, uint8_t* Selection, uint8_t* Orientation,
                                                       int32_t* Length, char** Name, char** Designator,
                                                       uint8_t* IsHidden) {
    return query(Mode, Pin, {Kind::Pin}, [&](const Exchange& exchange, SheetObject& pinObject) {
        PinRecord& pin = *pinObject.pin;
        exchangeLocation(exchange, pinObject, X, Y);
        exchange.value(pinObject.color, Color);
        exchange.value(pinObject.selection, Selection);
        exchange.value(pin.orientation, Orientation);
        exchange.value(pin.length, Length);
        exchange.text(pin.name, Name);
        exchange.text(pin.designator, Designator);
        exchange.value(pin.isHidden, IsHidden);
    });
}

// Each of the part's texts is put back at the place DefaultTextPlaces gives for it, and the
// deferred text place is reset from deferredTextDefaults. changed is called once after all of
// them; handles that are not parts are skipped.
PLEXA_EXPORT void TESSELLON_STDCALL SchAPI_ResetPartTextFieldsLocation(uint32_t Part) {
    guarded([&] {
        if (SheetObject* part = objectOf(Part, {Kind::Part})) {
            const DefaultTextPlaces places(*part);
            for (SheetObject* text : part->part->texts())
                text->location = places.of(*text);
            part->part->deferredTextPlace = places.of(deferredTextDefaults());
            part->changed();
        }
    });
}
