#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// One cell: NULL, a whole number, a real or text.
using RecordValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct RecordColumn {
    enum class Type { Integer, Real, Text };
    std::string name;  // letters, digits and _ only
    Type type;
};

struct RecordTableLayout {
    std::string name;  // letters, digits and _ only
    std::vector<RecordColumn> columns;
    std::size_t cap = 0;  // only the newest this many records are kept
};

struct Record {
    std::int64_t id = 0;
    std::vector<RecordValue> cells;  // in column order
};

// Records the game keeps beside the keys of the preference store, such as a
// history of play. Reads come from memory; additions and changes wait for the
// store's frame-end commit and go into the file in the same transaction as
// the keys, so the two always agree.
class RecordTable {
public:
    explicit RecordTable(RecordTableLayout layout);

    const RecordTableLayout& layout() const { return layout_; }
    // Adds a record (missing cells are NULL, extra ones dropped) and returns its id.
    std::int64_t append(std::vector<RecordValue> cells);
    // Sets one cell of a kept record; false when the record is no longer kept.
    bool update(std::int64_t id, std::size_t column, RecordValue value);
    const Record* find(std::int64_t id) const;
    const std::deque<Record>& records() const { return records_; }

    // Runs first in every commit: the last moment to add this frame's records.
    std::function<void()> beforeCommit;

    // For the stores: records added or changed since the last save.
    const std::vector<std::int64_t>& unsaved() const { return unsaved_; }  // ascending
    // Ids below this were dropped by the cap (or never kept) and leave the file too.
    std::int64_t oldestKept() const { return records_.empty() ? nextId_ : records_.front().id; }
    void markSaved() { unsaved_.clear(); }
    // Loading: the records found in the file, oldest first; the next id follows the newest.
    void load(std::vector<Record> found);

private:
    static constexpr std::size_t kFrameMarks = 64;
    void trim();
    void markUnsaved(std::int64_t id);

    RecordTableLayout layout_;
    std::deque<Record> records_;
    std::vector<std::int64_t> unsaved_;
    std::int64_t nextId_ = 1;
};

}  // namespace platform
