#include "platform/prefs/RecordTable.h"

#include <algorithm>
#include <limits>

namespace platform {

// Room for a frame's marks from the start: a rating that completes in the
// middle of a hand marks a record without growing the list in that frame.
RecordTable::RecordTable(RecordTableLayout layout) : layout_(std::move(layout)) { unsaved_.reserve(kFrameMarks); }

std::int64_t RecordTable::append(std::vector<RecordValue> cells) {
    cells.resize(layout_.columns.size());
    const std::int64_t id = nextId_;
    // A file's ids are read as they are; the last one possible is given once and
    // the next start moves such a table aside (SqliteRecords.cpp).
    if (nextId_ < std::numeric_limits<std::int64_t>::max()) ++nextId_;
    records_.push_back(Record{id, std::move(cells)});
    ids_.push_back(id);
    markUnsaved(id);
    trim();
    return id;
}

bool RecordTable::update(std::int64_t id, std::size_t column, RecordValue value) {
    if (column >= layout_.columns.size()) return false;
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const Record& r, std::int64_t want) { return r.id < want; });
    if (it == records_.end() || it->id != id) return false;
    it->cells[column] = std::move(value);
    markUnsaved(id);
    return true;
}

const Record* RecordTable::find(std::int64_t id) const {
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const Record& r, std::int64_t want) { return r.id < want; });
    return it != records_.end() && it->id == id ? &*it : nullptr;
}

void RecordTable::load(std::vector<Record> found) {
    std::vector<std::int64_t> ids;
    ids.reserve(found.size());
    for (const Record& r : found) ids.push_back(r.id);
    loadFromFile(ids, std::move(found), {});
}

void RecordTable::loadFromFile(const std::vector<std::int64_t>& ids, std::vector<Record> newest, FileReader reader) {
    records_.assign(std::make_move_iterator(newest.begin()), std::make_move_iterator(newest.end()));
    for (Record& r : records_) r.cells.resize(layout_.columns.size());
    ids_.assign(ids.begin(), ids.end());
    file_ = std::move(reader);
    unsaved_.clear();
    nextId_ = ids_.empty() ? 1 : ids_.back() + 1;
    trim();
}

void RecordTable::forgetSaved() {
    if (!file_ || layout_.inMemory == 0) return;
    // Only a saved record can go: the file is then the one place it is kept.
    while (records_.size() > layout_.inMemory && !std::binary_search(unsaved_.begin(), unsaved_.end(), records_.front().id))
        records_.pop_front();
}

void RecordTable::forEach(const std::function<void(const Record&)>& visit) const {
    // The records in memory are the newest kept ones; the file has the rest.
    if (ids_.size() > records_.size() && file_)
        file_(ids_.front(), records_.empty() ? nextId_ : records_.front().id, visit);
    for (const Record& r : records_) visit(r);
}

void RecordTable::markUnsaved(std::int64_t id) {
    // A sorted vector, cleared at each commit: within a frame's worth, marking allocates nothing.
    auto it = std::lower_bound(unsaved_.begin(), unsaved_.end(), id);
    if (it == unsaved_.end() || *it != id) unsaved_.insert(it, id);
}

void RecordTable::trim() {
    while (layout_.cap > 0 && ids_.size() > layout_.cap) {
        const std::int64_t gone = ids_.front();
        ids_.pop_front();
        if (records_.empty() || records_.front().id != gone) continue;  // kept in the file only
        if (auto it = std::lower_bound(unsaved_.begin(), unsaved_.end(), gone); it != unsaved_.end() && *it == gone)
            unsaved_.erase(it);
        records_.pop_front();
    }
}

}  // namespace platform
