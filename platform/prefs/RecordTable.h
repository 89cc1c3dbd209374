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
    // With a file behind the table, only the newest this many saved records
    // stay in memory as well (0: all of them); the older ones are read from
    // the file when asked for (forEach).
    std::size_t inMemory = 0;
};

struct Record {
    std::int64_t id = 0;
    std::vector<RecordValue> cells;  // in column order
};

// Records the game keeps beside the keys of the preference store, such as a
// history of play. The newest records are read from memory (all of them when
// no file keeps them); additions and changes wait for the store's frame-end
// commit and go into the file in the same transaction as the keys, so the
// two always agree.
class RecordTable {
public:
    explicit RecordTable(RecordTableLayout layout);

    const RecordTableLayout& layout() const { return layout_; }
    // Adds a record (missing cells are NULL, extra ones dropped) and returns its id.
    std::int64_t append(std::vector<RecordValue> cells);
    // Sets one cell of a record in memory; false when it is not kept there.
    bool update(std::int64_t id, std::size_t column, RecordValue value);
    const Record* find(std::int64_t id) const;
    // The records in memory, oldest first: every kept one, or with a file
    // behind the table the newest inMemory and those not saved yet.
    const std::deque<Record>& records() const { return records_; }
    // Every kept record, oldest first, the older ones read from the file.
    void forEach(const std::function<void(const Record&)>& visit) const;
    // How many records are kept.
    std::size_t size() const { return ids_.size(); }

    // Runs first in every commit: the last moment to add this frame's records.
    std::function<void()> beforeCommit;

    // For the stores: records added or changed since the last save.
    const std::vector<std::int64_t>& unsaved() const { return unsaved_; }  // ascending
    // Ids below this were dropped by the cap (or never kept) and leave the file too.
    std::int64_t oldestKept() const { return ids_.empty() ? nextId_ : ids_.front(); }
    void markSaved() { unsaved_.clear(); }
    // Loading: the records found in the file, oldest first; the next id follows the newest.
    void load(std::vector<Record> found);
    // Reads the saved records with ids from `from` to below `before`, oldest
    // first; false (having said why) when it could not.
    using FileReader = std::function<bool(std::int64_t from, std::int64_t before,
                                          const std::function<void(const Record&)>& visit)>;
    // A file keeps every saved record: loading keeps the ids of all of them and
    // only the newest inMemory records, and forgetSaved() lets the older go.
    void loadFromFile(const std::vector<std::int64_t>& ids, std::vector<Record> newest, FileReader reader);
    // After a save into the file: saved records past the newest inMemory leave memory.
    void forgetSaved();

private:
    static constexpr std::size_t kFrameMarks = 64;
    void trim();
    void markUnsaved(std::int64_t id);

    RecordTableLayout layout_;
    std::deque<Record> records_;       // the newest, up to every kept one
    std::deque<std::int64_t> ids_;     // every kept record's, ascending
    FileReader file_;                  // set when a file keeps every saved record
    std::vector<std::int64_t> unsaved_;
    std::int64_t nextId_ = 1;
};

}  // namespace platform
