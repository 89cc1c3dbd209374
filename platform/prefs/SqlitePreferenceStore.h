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
// store starts in its place.
class SqlitePreferenceStore final : public PreferenceStore {
public:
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

private:
    SqlitePreferenceStore() = default;
    bool openFile(const std::filesystem::path& file, std::string& error);
    bool load(std::string& error);
    void closeDb();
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

// The user's data folder for the game (SDL's pref path), or a folder given on the command line.
std::filesystem::path defaultDataDirectory();

}  // namespace platform
