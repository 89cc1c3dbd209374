#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/MemoryPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The desktop store: one SQLite file, one plain table (key, type, value), WAL
// journal, each set committed at once through a prepared statement. Reads come
// from a copy in memory loaded at open.
//
// A file that cannot be opened or is damaged is never overwritten: it is moved
// aside under a new name, the error is logged naming both files, and a new
// store starts in its place. When no file can be used at all (the folder
// cannot be written, the file is held by another copy of the game) the store
// keeps this run's values in memory and says so on the log.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Never null: on failure the store works in memory (see persistent()).
    static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& file);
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

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved, if one was.
    const std::filesystem::path& movedAside() const { return movedAside_; }
    // False when this run's values live only in memory.
    bool persistent() const { return upsert_ != nullptr; }

private:
    enum class OpenResult { Ok, CannotCreate, Busy, Unreadable };
    SqlitePreferenceStore() = default;
    OpenResult openFile(const std::filesystem::path& file, std::string& error);
    bool load(std::string& error);
    // keepFileAsIs: close without folding the journal into the file.
    void closeDb(bool keepFileAsIs = false);
    void write(const std::string& key, const char* type, const std::string* text, const int* number);

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    struct DbClose {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalize {
        void operator()(sqlite3_stmt* st) const;
    };
    std::unique_ptr<sqlite3, DbClose> db_;
    std::unique_ptr<sqlite3_stmt, StmtFinalize> upsert_;
    MemoryPreferenceStore cache_;
};

// The user's data folder for the game (SDL's pref path for "Cardova",
// "Cardova"), or ./cardova-data when SDL cannot give one.
std::filesystem::path defaultDataDirectory();
// The store file the game keeps in a data folder: DIR/cardova.db.
std::filesystem::path storeFileIn(const std::filesystem::path& dir);
// The store file in the user's data folder.
std::filesystem::path defaultStoreFile();

}  // namespace platform
