/*
 * Hands out and retires the table's handles. The low 24 bits of a handle are its slot index plus
 * one, so a handle of 0 names no slot; the high bits hold the slot's generation. Removing a handle
 * bumps its slot's generation and queues the index for reuse, so an older handle to that index
 * fails slotOf's generation check.
 */
#include "hostsim/plexa/HandleTable.h"

#include <stdexcept>

namespace hostsim {

Handle HandleTable::add(HandleType type, void* item, uint8_t detail) {
    uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        // The highest index handed out is IndexMask - 1, and its handle bits IndexMask still fit
        // in 24 bits.
        if (count_ >= IndexMask)
            throw std::length_error("the schematic server ran out of handles");
        index = count_++;
        // The first index of each block allocates that block; for example, index 16384 starts the
        // second block.
        if (index % SlotsPerBlock == 0)
            blocks_.push_back(std::make_unique<Slot[]>(SlotsPerBlock));
    }
    Slot& slot = at(index);
    slot.item = item;
    slot.type = type;
    slot.detail = detail;
    return (uint32_t{slot.generation} << IndexBits) | (index + 1);
}

void HandleTable::remove(Handle handle) {
    if (!slotOf(handle))
        return;
    const uint32_t index = (handle & IndexMask) - 1;
    Slot& slot = at(index);
    slot = Slot{nullptr, HandleType::Free, static_cast<uint8_t>(slot.generation + 1), 0};
    free_.push_back(index);
}

void HandleTable::retarget(Handle handle, HandleType type, void* item) {
    if (!slotOf(handle))
        return;
    Slot& slot = at((handle & IndexMask) - 1);
    slot.item = item;
    slot.type = type;
    // The detail said which deferred text the handle named, so it is cleared for the new item.
    slot.detail = 0;
}

HandleType HandleTable::typeOf(Handle handle) const {
    const Slot* slot = slotOf(handle);
    return slot ? slot->type : HandleType::Free;
}

HandleTable& handleTable() {
    static HandleTable table;
    return table;
}

} // namespace hostsim
