// The walk over the objects of a schematic document through the host's iterator.
#pragma once

#include "capture/SchProcs.h"

namespace snapscribe {

// Destroys the host's iterator however the walk ends, a throwing visit included.
class TIteratorScope {
public:
    explicit TIteratorScope(TSchHandle iterator) : iterator_(iterator) {}
    ~TIteratorScope() { SchAPI_DestroyIterator(iterator_); }
    TIteratorScope(const TIteratorScope&) = delete;
    TIteratorScope& operator=(const TIteratorScope&) = delete;

private:
    TSchHandle iterator_;
};

// Calls Visit with the handle of every object of Document, in the host's order, while Visit answers true; nothing
// when the host gives no iterator. False when Visit stopped the walk.
template <typename Visit> bool WalkObjects(TSchHandle document, Visit&& visit) {
    const TSchHandle iterator = SchAPI_CreateIterator(document, 0);
    if (iterator == 0)
        return true;
    const TIteratorScope scope(iterator);
    for (TSchHandle object = SchAPI_GetFirstObject(iterator); object != 0; object = SchAPI_GetNextObject(iterator)) {
        if (!visit(object))
            return false;
    }
    return true;
}

} // namespace snapscribe
