// The server's 32-bit handles: one table for documents, objects, iterators and library items. A handle names a slot
// and the slot's generation, so a handle kept after its item went away finds nothing instead of a newer item.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Abi.h"

namespace hostsim {

using Handle = uint32_t;

// DeferredText: a part's text that has a handle but no object yet; the item is the part, the detail which text.
enum class HandleType : uint8_t {
    Free,
    Document,
    Object,
    Iterator,
    LibraryComponent,
    LibraryPart,
    Window,
    DeferredText
};

class TESSELLON_EXPORT HandleTable {
public:
    struct Slot {
        void* item = nullptr;
        HandleType type = HandleType::Free;
        uint8_t generation = 0;
        uint8_t detail = 0;
    };

    Handle add(HandleType type, void* item, uint8_t detail = 0);
    void remove(Handle handle);
    // Gives a live handle another item and type, keeping its value (a deferred text that became an object).
    void retarget(Handle handle, HandleType type, void* item);
    // Every query of the server looks its object up here, so the look-up is inline.
    void* find(Handle handle, HandleType type) const {
        const Slot* slot = slotOf(handle);
        return slot && slot->type == type ? slot->item : nullptr;
    }
    HandleType typeOf(Handle handle) const;

    template <typename T> T* find(Handle handle, HandleType type) const { return static_cast<T*>(find(handle, type)); }

    // The slot of a live handle, or null.
    const Slot* slotOf(Handle handle) const {
        const uint32_t index = handle & IndexMask;
        if (index == 0 || index > count_)
            return nullptr;
        const Slot& slot = at(index - 1);
        if (slot.type == HandleType::Free || slot.generation != (handle >> IndexBits))
            return nullptr;
        return &slot;
    }

private:
    static constexpr uint32_t IndexBits = 24;
    static constexpr uint32_t IndexMask = (uint32_t{1} << IndexBits) - 1;
    static constexpr uint32_t BlockBits = 14;
    static constexpr uint32_t SlotsPerBlock = uint32_t{1} << BlockBits;

    Slot& at(uint32_t index) const { return blocks_[index >> BlockBits][index & (SlotsPerBlock - 1)]; }

    // Slots live in blocks that never move, so a sheet of a million handles grows the table without copying it.
    std::vector<std::unique_ptr<Slot[]>> blocks_;
    uint32_t count_ = 0;
    std::vector<uint32_t> free_;
};

// The one table of the server.
TESSELLON_EXPORT HandleTable& handleTable();

} // namespace hostsim
