/*
 * Wraps the SQLite C calls for closing, preparing, reading text and checking a file. quickCheck
 * builds on prepareStatement and columnText, and its statement is finalized on every return path
 * by its handle.
 */
#include "platform/sqlite/SqliteHandle.h"

#include <sqlite3.h>

namespace platform {

// The v2 close waits for statements that are still open, so a connection handle may go before its
// statements.
void SqliteClose::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteFinalize::operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }

SqliteStmt prepareStatement(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return nullptr;
    }
    return SqliteStmt(raw);
}

std::string columnText(sqlite3_stmt* st, int col, std::string_view ifNull) {
    const unsigned char* t = sqlite3_column_text(st, col);
    if (!t) return std::string(ifNull);
    // The byte count is asked for after the text, so it measures the UTF-8 form, and a text with a
    // zero byte inside stays whole.
    return std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
}

void keepJournalSmallWhereCopied(sqlite3* db) {
#if defined(__EMSCRIPTEN__)
    // 16 pages fold the journal back; the size limit is 16 * 4096 = 65536 bytes.
    const std::string sql = "PRAGMA wal_autocheckpoint=" + std::to_string(kCopiedJournalPages) +
                            "; PRAGMA journal_size_limit=" + std::to_string(kCopiedJournalPages * 4096);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);  // a larger journal is slower, not wrong
#else
    (void)db;
#endif
}

int quickCheck(sqlite3* db, std::string& error, const char* table) {
    // quick_check reads every page, so damage shows at open and not mid-game.
    const std::string sql = table ? std::string("PRAGMA quick_check(") + table + ")" : "PRAGMA quick_check";
    SqliteStmt st = prepareStatement(db, sql.c_str());
    if (!st || sqlite3_step(st.get()) != SQLITE_ROW) {
        error = sqlite3_errmsg(db);
        const int code = sqlite3_errcode(db);
        // SQLITE_OK would tell the caller the file is sound, so a failure without a code becomes
        // SQLITE_ERROR.
        return code == SQLITE_OK ? SQLITE_ERROR : code;
    }
    const std::string verdict = columnText(st.get(), 0, "NULL");
    if (verdict == "ok") return SQLITE_OK;
    error = "integrity check failed: " + verdict;
    return SQLITE_CORRUPT;
}

}  // namespace platform
