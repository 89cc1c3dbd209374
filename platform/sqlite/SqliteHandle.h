#pragma once
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Owning handles for a SQLite connection and its statements, shared by every
// file the game keeps in SQLite.
struct SqliteClose {
    void operator()(sqlite3* db) const;
};
struct SqliteFinalize {
    void operator()(sqlite3_stmt* st) const;
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteClose>;
using SqliteStmt = std::unique_ptr<sqlite3_stmt, SqliteFinalize>;

// Null when SQLite refuses the statement (sqlite3_errmsg says why).
SqliteStmt prepareStatement(sqlite3* db, const char* sql);

// The text of a result column; ifNull when it holds NULL.
std::string columnText(sqlite3_stmt* st, int col, std::string_view ifNull = {});

// In the browser every file a frame changed is copied whole into IndexedDB at
// the frame's end, so there the -wal file is folded back into the database
// every few pages and cut back after, rather than growing to megabytes that
// each saving frame copies. Elsewhere SQLite's own sizes stand.
void keepJournalSmallWhereCopied(sqlite3* db);
inline constexpr int kCopiedJournalPages = 16;

// PRAGMA quick_check of the whole file, or of one table. SQLITE_OK when sound;
// SQLITE_CORRUPT when the check finds damage ("integrity check failed: ...");
// otherwise the code of the read that failed, with its message.
int quickCheck(sqlite3* db, std::string& error, const char* table = nullptr);

}  // namespace platform
