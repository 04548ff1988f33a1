// What every exported function of the schematic server shares: no exception leaves it, texts go into the caller's
// buffers cut to their size and terminated, and a query moves each value in the direction its mode says.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "hostsim/plexa/DocumentStore.h"
#include "hostsim/plexa/HandleTable.h"
#include "hostsim/plexa/SheetObject.h"
#include "platform/ShortCopy.h"

namespace hostsim {

template <typename Result, typename Body> Result guarded(Result fallback, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}

template <typename Body> void guarded(Body&& body) noexcept {
    try {
        body();
    } catch (...) {
    }
}

constexpr int32_t HostTextSize = 256;    // a text buffer: 255 characters and the terminating zero
constexpr int32_t HostStringSize = 1024; // the exchange buffer of a counted string or unique id
constexpr int32_t QueryDone = 0;
constexpr int32_t QueryRefused = 1;

// Copies at most size - 1 characters and a terminating zero; nothing for a null buffer or a size below 1. Every text
// a query answers comes here, so it is inline.
inline void copyToBuffer(const std::string& text, char* buffer, int32_t size) {
    if (!buffer || size < 1)
        return;
    const size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
    *platform::CopyShort(buffer, text.data(), length) = '\0';
}
// The text in a caller's buffer, read up to its terminating zero or size - 1 characters.
std::string textFromBuffer(const char* buffer, int32_t size);

// One record exchange: mode 1 copies the server's values out, any other mode takes the caller's values. A null
// address is skipped.
class Exchange {
public:
    explicit Exchange(uint8_t mode) : reading_(mode == 1) {}
    bool reading() const { return reading_; }

    // A byte or 32-bit value.
    template <typename T> void value(T& field, T* argument) const {
        if (!argument)
            return;
        if (reading_)
            *argument = field;
        else
            field = *argument;
    }
    void angle(Real48& field, uint8_t* argument) const;
    // A text buffer passed as the address of the caller's reference to it.
    void text(std::string& field, char** argument, int32_t size = HostTextSize) const {
        if (!argument || !*argument)
            return;
        if (reading_)
            copyToBuffer(field, *argument, size);
        else
            takeText(field, *argument, size);
    }
    // Values the caller may read but not change (handles of owned objects).
    template <typename T> void readOnly(T value, T* argument) const {
        if (reading_ && argument)
            *argument = value;
    }

private:
    static void takeText(std::string& field, const char* buffer, int32_t size);

    bool reading_;
};

// The object when it is of one of the kinds; null otherwise.
[[gnu::always_inline]] inline SheetObject* ofKinds(SheetObject* object, std::initializer_list<Kind> kinds) {
    if (!object || std::find(kinds.begin(), kinds.end(), object->kind) == kinds.end())
        return nullptr;
    return object;
}

// The object behind a handle when it is of one of the kinds; null otherwise. A deferred part text becomes an object.
SheetObject* objectOf(uint32_t handle, std::initializer_list<Kind> kinds);
SheetObject* anyObject(uint32_t handle);

// A deferred text of the part as a read sees it: a copy of the deferred texts' defaults at the part's place for
// them, valid until the next call. Most text reads of a sheet come here, so it is inline.
inline SheetObject* deferredTextForReading(SheetObject& part) {
    // Reads leave the copy as it is, so only what differs between deferred texts is set for each.
    static const std::unique_ptr<SheetObject> copy = deferredTextDefaults().clone();
    copy->location = part.part->deferredTextPlace;
    copy->document = part.document;
    copy->owner = &part;
    return copy.get();
}

// The same for reading only: a deferred part text is answered as a copy of itself (deferredTextForReading), so that
// reading the texts of a sheet's parts makes no objects. Every read query comes here, so it is inline, always (the
// compiler would not inline it into the larger queries of its own accord).
[[gnu::always_inline]] inline SheetObject* readableObject(uint32_t handle) {
    static const HandleTable& table = handleTable();
    const HandleTable::Slot* slot = table.slotOf(handle);
    if (!slot)
        return nullptr;
    if (slot->type == HandleType::Object)
        return static_cast<SheetObject*>(slot->item);
    if (slot->type == HandleType::DeferredText)
        return deferredTextForReading(*static_cast<SheetObject*>(slot->item));
    return nullptr;
}
[[gnu::always_inline]] inline SheetObject* readableObject(uint32_t handle, std::initializer_list<Kind> kinds) {
    return ofKinds(readableObject(handle), kinds);
}

// Moves an object as a whole: the vertices of a multi-vertex object, the pins and texts of a part follow.
void moveObject(SheetObject& object, Point to);

// Takes a location from the caller and moves the object as a whole there.
void writeLocation(SheetObject& object, const int32_t* x, const int32_t* y);

// Exchanges an object's location; a write moves the object as a whole. Most queries exchange one, so it is inline.
inline void exchangeLocation(const Exchange& exchange, SheetObject& object, int32_t* x, int32_t* y) {
    if (!exchange.reading())
        return writeLocation(object, x, y);
    exchange.value(object.location.x, x);
    exchange.value(object.location.y, y);
}

// Finishes a write: the document's spatial questions see the change.
void written(const Exchange& exchange, const SheetObject& object);

// The frame of every record query: finds the object, exchanges its record through `body` and answers QueryDone,
// or QueryRefused (fields untouched) when the handle is not an object of one of the kinds.
template <typename Body>
int32_t query(uint8_t mode, uint32_t handle, std::initializer_list<Kind> kinds, Body&& body) noexcept {
    return guarded(QueryRefused, [&] {
        const Exchange exchange(mode);
        SheetObject* object = exchange.reading() ? readableObject(handle, kinds) : objectOf(handle, kinds);
        if (!object)
            return QueryRefused;
        body(exchange, *object);
        written(exchange, *object);
        return QueryDone;
    });
}

// Exported functions: unmangled, visible, with the host's calling convention.
#define PLEXA_EXPORT extern "C" TESSELLON_EXPORT

} // namespace hostsim
