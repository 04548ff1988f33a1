#include "capture/Sch2ScptCodeBuffer.h"

#include <algorithm>

namespace snapscribe {

void TCodeBuffer::Reserve(std::size_t capacity) {
    if (capacity > capacity_)
        Grow(capacity);
}

void TCodeBuffer::Grow(std::size_t needed) {
    // Left uninitialised: only the bytes written are ever touched.
    const std::size_t capacity = std::max(needed, 2 * capacity_);
    std::unique_ptr<char[]> data(new char[capacity]);
    if (size_ > 0)
        std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
}

} // namespace snapscribe
