#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/sqlite/SqliteHandle.h"

namespace platform {

// The desktop store: one SQLite file, one plain table (key, type, value), WAL
// journal, prepared statements only. Reads come from a copy in memory loaded
// at open; the changes of a frame are gathered and committed together in one
// transaction at its end (commit()), so a kill leaves all of them or none.
//
// Faults, each said once on the log:
// - a file that fails its integrity check is damaged: it is moved aside under
//   a new name, never overwritten, and a new store starts in its place; when
//   the key table itself is sound (the damage lies in a record table) its
//   keys are carried into the new store;
// - a file that can be read but not written is used read-only: this run's
//   progress is kept in memory;
// - a file another program has locked never stalls a frame: its values are
//   read if they can be, the changes wait in memory and are saved at the first
//   frame end after the lock is gone;
// - with no usable file at all the run is kept in memory.
//
// Record tables (records()) live in the same file and are written in the same
// transaction as the keys. One of another shape, or with values of the wrong
// kind, is renamed aside with a log line and a new one is started; a record
// table that cannot be written never holds the keys back.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Never null: on failure the store works in memory (see persistent()).
    static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& file);
    // Saves what is still waiting, giving a lock a moment to go.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int getInt(const std::string& key, int defaultValue = 0) const override { return cache_.getInt(key, defaultValue); }
    std::string getString(const std::string& key, const std::string& defaultValue = "") const override {
        return cache_.getString(key, defaultValue);
    }
    void setInt(const std::string& key, int value) override;
    void setString(const std::string& key, const std::string& value) override;
    bool hasKey(const std::string& key) const override { return cache_.hasKey(key); }
    Kind kindOf(const std::string& key) const override { return cache_.kindOf(key); }
    // Never waits: a store that cannot be written at once keeps the changes for the next call.
    void commit() override;

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved, if one was.
    const std::filesystem::path& movedAside() const { return movedAside_; }
    // True while this run's changes reach the file (now, or once it is free).
    bool persistent() const { return state_ == State::Saving || state_ == State::Waiting; }
    // The file was read but cannot be written; this run is kept in memory.
    bool readOnly() const { return state_ == State::ReadOnly; }
    // Changes made that are not in the file yet.
    std::size_t unsaved() const { return pending_.size(); }
    std::uint64_t saves() const override { return saves_; }

private:
    enum class State { Saving, Waiting, ReadOnly, MemoryOnly };
    enum class Read { Ok, Damaged, Busy, CannotCreate, Unreadable };
    enum class Write { Ok, ReadOnly, Locked, Later };

    explicit SqlitePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}
    Read openAndRead(std::string& error);
    Read openConnection(bool immutable, std::string& error);
    Read check(std::string& error);
    Read load(std::string& error);
    Write prepareWrites(std::string& error);
    bool writePending(std::string& error);
    bool exec(const char* sql, std::string& error);
    void keepInMemory();
    void startAfresh(const std::string& why);
    // The keys of a damaged file, when its key table itself is sound.
    std::optional<MemoryPreferenceStore> rescueKeys();
    // Puts rescued keys into the new store and saves them at once.
    void carryOver(const MemoryPreferenceStore& keys);
    // Settles how this run saves: at once, once a lock is gone, or not at all.
    void settleWriting();
    // keepFileAsIs: close without folding the journal into the file.
    void closeDb(bool keepFileAsIs);
    void gather(const std::string& key, MemoryPreferenceStore::Value value);
    void save();

    // Record tables (SqliteRecords.cpp).
    struct RecordSlot {
        RecordTable* table = nullptr;  // owned by the store's tables_
        bool usable = true;            // a name SQL can take; else kept in memory
        bool ready = false;            // made in the file, statements prepared
        bool moveAside = false;        // the table in the file is damaged: rename it first
        bool failedNow = false;        // the last write of it failed
        int failures = 0;
        bool memoryOnly = false;       // failed twice: this run keeps it in memory
        SqliteStmt put, trim;
    };
    void attachRecords(RecordTable& table) override;
    // fileKeepsThem: the file stays open and is written, so memory keeps only the newest records.
    void readRecords(RecordSlot& slot, bool fileKeepsThem);
    bool readOlder(const RecordTableLayout& layout, std::int64_t from, std::int64_t before,
                   const std::function<void(const Record&)>& visit);
    // After a save: the records now in the file leave memory, but for the newest.
    void forgetSavedRecords();
    bool recordsWaiting() const;
    // A record table failed in the last write: it is set to be moved aside,
    // or, failing again, kept in memory. True when one did.
    bool recordTableFailed();
    // Inside the open transaction: this slot's new and changed records, and the
    // ones the cap dropped. False leaves the transaction to be rolled back.
    bool writeRecords(RecordSlot& slot, std::string& error);
    bool prepareRecordTable(RecordSlot& slot, std::string& error);
    void closeRecordStatements();

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    SqliteDb db_;
    SqliteStmt upsert_;
    MemoryPreferenceStore cache_;
    std::map<std::string, MemoryPreferenceStore::Value, std::less<>> pending_;
    std::map<std::string, std::unique_ptr<RecordSlot>, std::less<>> slots_;
    State state_ = State::MemoryOnly;
    bool waitingSaid_ = false;
    std::uint64_t saves_ = 0;
};

// The user's data folder for the game (SDL's pref path for "Cardova",
// "Cardova"), or ./cardova-data when SDL cannot give one.
std::filesystem::path defaultDataDirectory();
// The store file the game keeps in a data folder: DIR/cardova.db.
std::filesystem::path storeFileIn(const std::filesystem::path& dir);
// The store file in the user's data folder.
std::filesystem::path defaultStoreFile();

}  // namespace platform
