/*
 * A Document owns its sheet objects and part library. It registers itself in the global handle
 * table under a document handle and a window handle, and keeps handles_ aligned with objects_.
 * Spatial questions use a lazily maintained index: add and changed(object) queue objects in
 * unfiled_, changed() marks the whole index stale, and objectsAt rebuilds or refiles before it
 * queries.
 */
#include "hostsim/plexa/Document.h"

#include <algorithm>

#include "hostsim/plexa/HandleTable.h"
#include "hostsim/plexa/ObjectBounds.h"
#include "hostsim/plexa/PartPlacer.h"

namespace hostsim {

Document::Document(std::filesystem::path fileName) : fileName_(std::move(fileName)) {
    handle_ = handleTable().add(HandleType::Document, this);
    // ownWindow_ keeps the handle registered here, because showIn may replace window_ and the
    // destructor must remove what it added.
    ownWindow_ = window_ = handleTable().add(HandleType::Window, this);
}

Document::~Document() {
    // Objects and library components are destroyed while the document's own handles are still in
    // the table.
    objects_.clear();
    library_.components.clear();
    handleTable().remove(ownWindow_);
    handleTable().remove(handle_);
}

void Document::setLibrary(PartLibrary library, std::string libraryFile) {
    library_ = std::move(library);
    // Handles are registered for the library as it now sits in library_, after the move.
    library_.registerHandles();
    libraryFile_ = std::move(libraryFile);
}

SheetObject& Document::add(std::unique_ptr<SheetObject> object) {
    // The object is attached before placePart runs, and placement only happens for objects with a
    // part record.
    object->attach(this, nullptr);
    if (object->part)
        placePart(*object, library_);
    handles_.push_back(object->handle);
    objects_.push_back(std::move(object));
    // Queues the new object for filing, or does nothing when a full rebuild is already due.
    changed(*objects_.back());
    return *objects_.back();
}

std::unique_ptr<SheetObject> Document::remove(const SheetObject& object) {
    const auto it = std::find_if(objects_.begin(), objects_.end(),
                                 [&object](const std::unique_ptr<SheetObject>& held) { return held.get() == &object; });
    if (it == objects_.end())
        return nullptr;
    std::unique_ptr<SheetObject> removed = std::move(*it);
    // Erasing at the same position keeps handles_ in step with objects_.
    handles_.erase(handles_.begin() + (it - objects_.begin()));
    objects_.erase(it);
    removed->attach(nullptr, nullptr);
    // The index answers positions into objects_, and those shift after an erase, so the whole
    // index is marked stale.
    changed();
    return removed;
}

void Document::changed(const SheetObject& object) {
    if (indexStale_)
        return;
    // A piece of a part queues its owner, so the part is refiled as a whole.
    unfiled_.push_back(object.owner ? object.owner : &object);
    // Filing many objects one by one costs more than one rebuild.
    if (unfiled_.size() > objects_.size() / 4 + 64)
        changed();
}

std::vector<SheetObject*> Document::objectsAt(const Rect& area, KindSet kinds) const {
    if (indexStale_) {
        index_.build(objects_);
        indexStale_ = false;
        // A rebuild covers every object, so anything still queued is dropped.
        unfiled_.clear();
    }
    for (const SheetObject* object : unfiled_)
        index_.refile(objects_, *object);
    unfiled_.clear();
    std::vector<SheetObject*> found;
    for (uint32_t position : index_.query(area)) {
        if (kindSetHas(kinds, objects_[position]->kind))
            found.push_back(objects_[position].get());
    }
    return found;
}

size_t Document::selectInside(const Rect& area) {
    size_t count = 0;
    for (const auto& object : objects_) {
        // Only objects whose bounds lie wholly inside are selected; touching the area is not
        // enough.
        if (area.contains(boundsOf(*object))) {
            object->selection = 1;
            ++count;
        }
    }
    return count;
}

void Document::deselectAll() {
    for (const auto& object : objects_)
        object->selection = 0;
}

} // namespace hostsim
