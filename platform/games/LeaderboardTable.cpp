#include "platform/games/LeaderboardTable.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/Log.h"
#include "platform/prefs/StoreFileAside.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores ("
    " board TEXT NOT NULL,"
    " player BLOB NOT NULL,"
    " score INTEGER NOT NULL,"
    " PRIMARY KEY (board, player))";
constexpr const char* kUpsert =
    "INSERT INTO scores(board, player, score) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(board, player) DO UPDATE SET score = max(score, excluded.score)";
constexpr const char* kTop = "SELECT player, score FROM scores WHERE board = ?1 ORDER BY score DESC, player ASC LIMIT ?2";
// The rank follows the order of kTop.
constexpr const char* kRow =
    "SELECT s.score, (SELECT count(*) FROM scores o WHERE o.board = s.board AND "
    "(o.score > s.score OR (o.score = s.score AND o.player < s.player))) + 1 "
    "FROM scores s WHERE s.board = ?1 AND s.player = ?2";

std::string cut(const std::string& player) { return player.substr(0, LeaderboardTable::kMaxPlayerBytes); }

std::string blob(sqlite3_stmt* st, int col) {
    const void* p = sqlite3_column_blob(st, col);
    return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(st, col)))
             : std::string();
}

}  // namespace

fs::path leaderboardFileIn(const fs::path& dir) { return dir / "leaderboard.db"; }

std::unique_ptr<LeaderboardTable> LeaderboardTable::open(const fs::path& file) {
    std::unique_ptr<LeaderboardTable> t(new LeaderboardTable());
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::string error;
    if (t->openFile(file.string(), error)) {
        t->persistent_ = true;
        return t;
    }
    t->close();
    bool there = fs::exists(file, ec);
    if (there && error.find("locked") == std::string::npos && error.find("busy") == std::string::npos) {
        fs::path aside = damagedName(file);
        if (moveStoreFile(file, aside)) {
            Log::error("leaderboard ", file.string(), " cannot be read (", error, "); it was moved to ", aside.string(),
                       " and a new one was started");
            t->movedAside_ = aside;
            std::string again;
            if (t->openFile(file.string(), again)) {
                t->persistent_ = true;
                return t;
            }
            t->close();
            error = again;
        }
    }
    Log::error("leaderboard ", file.string(), " cannot be used (", error, "); scores are kept in memory for this run");
    std::string mem;
    if (!t->openFile(":memory:", mem)) Log::error("leaderboard: no table at all (", mem, ")");
    return t;
}

LeaderboardTable::~LeaderboardTable() { close(); }

void LeaderboardTable::close() {
    for (sqlite3_stmt** st : {&upsert_, &top_, &row_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool LeaderboardTable::openFile(const std::string& name, std::string& error) {
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "cannot open";
        return false;
    }
    sqlite3_busy_timeout(db_, 200);
    auto fail = [&] {
        error = sqlite3_errmsg(db_);
        return false;
    };
    // Read-only until the file is known to be sound: a damaged file is never written to.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return fail();
    int rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW && sqlite3_column_text(check, 0)
                              ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                              : std::string();
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return fail();
    if (verdict != "ok") {
        error = "integrity check failed: " + verdict;
        return false;
    }
    if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    if (sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    // A table of another shape fails here: the file is not ours.
    if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kTop, -1, &top_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kRow, -1, &row_, nullptr) != SQLITE_OK)
        return fail();
    return true;
}

bool LeaderboardTable::report(const std::string& board, const std::string& player, std::int64_t score) {
    if (!upsert_) return false;
    std::string p = cut(player);
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(upsert_, 2, p.data(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(upsert_, 3, score);
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    if (rc != SQLITE_DONE) {
        Log::error("leaderboard: a score cannot be kept (", sqlite3_errmsg(db_), ")");
        return false;
    }
    return true;
}

std::vector<LeaderboardRow> LeaderboardTable::top(const std::string& board, int count) {
    std::vector<LeaderboardRow> rows;
    if (!top_) return rows;
    sqlite3_reset(top_);
    sqlite3_bind_text(top_, 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(top_, 2, count);
    while (sqlite3_step(top_) == SQLITE_ROW)
        rows.push_back({static_cast<int>(rows.size()) + 1, blob(top_, 0), sqlite3_column_int64(top_, 1)});
    sqlite3_reset(top_);
    return rows;
}

std::optional<LeaderboardRow> LeaderboardTable::rowOf(const std::string& board, const std::string& player) {
    if (!row_) return std::nullopt;
    std::string p = cut(player);
    sqlite3_reset(row_);
    sqlite3_bind_text(row_, 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(row_, 2, p.data(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
    std::optional<LeaderboardRow> out;
    if (sqlite3_step(row_) == SQLITE_ROW)
        out = LeaderboardRow{sqlite3_column_int(row_, 1), p, sqlite3_column_int64(row_, 0)};
    sqlite3_reset(row_);
    return out;
}

}  // namespace platform
