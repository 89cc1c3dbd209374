#include "platform/games/LeaderboardTable.h"

#include <sqlite3.h>

#include <mutex>
#include <system_error>
#include <thread>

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
    " name BLOB,"
    " PRIMARY KEY (board, player))";
// A table made before players had names: its rows are shown by their ids.
constexpr const char* kHasName = "SELECT count(*) FROM pragma_table_info('scores') WHERE name = 'name'";
constexpr const char* kAddName = "ALTER TABLE scores ADD COLUMN name BLOB";
constexpr const char* kUpsert =
    "INSERT INTO scores(board, player, score, name) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(board, player) DO UPDATE SET score = max(score, excluded.score), "
    "name = coalesce(excluded.name, name)";
constexpr const char* kTop =
    "SELECT player, score, coalesce(name, player) FROM scores WHERE board = ?1 "
    "ORDER BY score DESC, player ASC LIMIT ?2";
// The order of kTop, so the top 10 and a rank are read from it, not sorted.
constexpr const char* kIndex = "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores(board, score DESC, player)";
constexpr const char* kRow = "SELECT score, coalesce(name, player) FROM scores WHERE board = ?1 AND player = ?2";
// The rows ahead of a score, in the order of kTop: two ranges of the index.
constexpr const char* kAhead =
    "SELECT (SELECT count(*) FROM scores WHERE board = ?1 AND score > ?2) + "
    "(SELECT count(*) FROM scores WHERE board = ?1 AND score = ?2 AND player < ?3)";
// The rows ahead of (?2, ?4) in rank order that are not ahead of (?3, ?4),
// for ?3 above ?2: those a climb passes, at most ?5 of them.
constexpr const char* kPassed =
    "SELECT count(*) FROM (SELECT 1 FROM scores WHERE board = ?1 AND score >= ?2 AND score <= ?3 "
    "AND NOT (score = ?2 AND player >= ?4) AND NOT (score = ?3 AND player <= ?4) LIMIT ?5)";
constexpr const char* kRename = "UPDATE scores SET name = ?2 WHERE player = ?1";
// Changes when another connection commits to the file.
constexpr const char* kDataVersion = "PRAGMA data_version";

// In the browser build a thread's file reads are served by the main thread,
// which would be waiting on the count: there the rank is counted on the loop.
std::unique_ptr<RankCounter> rankCounterFor(const std::filesystem::path& file) {
#if defined(__EMSCRIPTEN__)
    (void)file;
    return nullptr;
#else
    return std::make_unique<RankCounter>(file.string());
#endif
}

std::string cut(const std::string& player) { return player.substr(0, LeaderboardTable::kMaxPlayerBytes); }

std::string blob(sqlite3_stmt* st, int col) {
    const void* p = sqlite3_column_blob(st, col);
    return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(st, col)))
             : std::string();
}

}  // namespace

fs::path leaderboardFileIn(const fs::path& dir) { return dir / "leaderboard.db"; }

// The whole-file check and the index, on a connection and a thread of their
// own: they read every page, which on a big board is no work for the start.
struct LeaderboardTable::FileCheck {
    std::mutex mutex;
    SqliteDb db;  // closed by the thread when it is done
    std::thread thread;
    int code = SQLITE_OK;
    std::string error;

    void run(const std::string& file, RankCounter* ranks) {
        runCheck(file);
        if (ranks) ranks->fileReady();
    }

    void runCheck(const std::string& file) {
        sqlite3* raw = nullptr;
        if (sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            {
                std::lock_guard lock(mutex);
                db.reset(raw);
            }
            sqlite3_busy_timeout(raw, 2000);
            code = quickCheck(raw, error);
            if (code == SQLITE_OK && sqlite3_exec(raw, kIndex, nullptr, nullptr, nullptr) != SQLITE_OK)
                Log::error("leaderboard: no index on the scores (", sqlite3_errmsg(raw), "); the board is sorted on each opening");
        } else {
            if (raw) sqlite3_close(raw);
            code = SQLITE_CANTOPEN;
            error = "cannot open it to check it";
        }
        std::lock_guard lock(mutex);
        db.reset();
    }
};

std::unique_ptr<LeaderboardTable> LeaderboardTable::open(const fs::path& file) {
    std::unique_ptr<LeaderboardTable> t(new LeaderboardTable());
    t->file_ = file;
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::string error;
    if (t->openFile(file.string(), error)) {
        t->persistent_ = true;
        t->ranks_ = rankCounterFor(file);
        t->startCheck();
        return t;
    }
    t->replace(error);
    return t;
}

LeaderboardTable::~LeaderboardTable() {
    if (!check_) return;  // the rank counter stops on its own
    {
        std::lock_guard lock(check_->mutex);
        if (check_->db) sqlite3_interrupt(check_->db.get());  // an exit does not wait for a whole-file read
    }
    check_->thread.join();
}

void LeaderboardTable::startCheck() {
    check_ = std::make_unique<FileCheck>();
    check_->thread =
        std::thread([check = check_.get(), ranks = ranks_.get(), file = file_.string()] { check->run(file, ranks); });
}

void LeaderboardTable::settle() {
    if (!check_) return;
    check_->thread.join();
    const int code = check_->code & 0xff;
    const std::string error = check_->error;
    check_.reset();
    if (code == SQLITE_OK) return;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_CANTOPEN) {
        Log::error("leaderboard ", file_.string(), " could not be checked (", error, "); it is used as it is");
        return;
    }
    replace(error);
}

void LeaderboardTable::replace(std::string error) {
    close();
    ranks_.reset();
    persistent_ = false;
    const fs::path& file = file_;
    std::error_code ec;
    bool there = fs::exists(file, ec);
    if (there && error.find("locked") == std::string::npos && error.find("busy") == std::string::npos) {
        fs::path aside = damagedName(file);
        if (moveStoreFile(file, aside)) {
            Log::error("leaderboard ", file.string(), " cannot be read (", error, "); it was moved to ", aside.string(),
                       " and a new one was started");
            movedAside_ = aside;
            std::string again;
            if (openFile(file.string(), again)) {
                persistent_ = true;
                sqlite3_exec(db_.get(), kIndex, nullptr, nullptr, nullptr);  // a new file: at once
                ranks_ = rankCounterFor(file);
                if (ranks_) ranks_->fileReady();
                return;
            }
            close();
            error = again;
        }
    }
    Log::error("leaderboard ", file.string(), " cannot be used (", error, "); scores are kept in memory for this run");
    std::string mem;
    if (!openFile(":memory:", mem)) Log::error("leaderboard: no table at all (", mem, ")");
    if (db_) sqlite3_exec(db_.get(), kIndex, nullptr, nullptr, nullptr);
}

void LeaderboardTable::close() {
    upsert_.reset();
    top_.reset();
    row_.reset();
    ahead_.reset();
    passed_.reset();
    rename_.reset();
    dataVersion_.reset();
    db_.reset();
    seenVersion_ = -1;
}

bool LeaderboardTable::openFile(const std::string& name, std::string& error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : "cannot open";
        return false;
    }
    sqlite3_busy_timeout(raw, 200);
    auto fail = [&] {
        error = sqlite3_errmsg(raw);
        return false;
    };
    // A file that is not a database fails here; damage deeper in it is found by
    // the check that follows the open, before anything is written to it.
    if (sqlite3_exec(raw, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    if (sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    keepJournalSmallWhereCopied(raw);
    if (sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    {
        SqliteStmt hasName = prepareStatement(raw, kHasName);
        if (!hasName || sqlite3_step(hasName.get()) != SQLITE_ROW) return fail();
        if (sqlite3_column_int(hasName.get(), 0) == 0 && sqlite3_exec(raw, kAddName, nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail();
    }
    // A table of another shape fails here: the file is not ours.
    upsert_ = prepareStatement(raw, kUpsert);
    top_ = prepareStatement(raw, kTop);
    row_ = prepareStatement(raw, kRow);
    ahead_ = prepareStatement(raw, kAhead);
    passed_ = prepareStatement(raw, kPassed);
    rename_ = prepareStatement(raw, kRename);
    dataVersion_ = prepareStatement(raw, kDataVersion);
    if (!upsert_ || !top_ || !row_ || !ahead_ || !passed_ || !rename_ || !dataVersion_) return fail();
    if (sqlite3_step(dataVersion_.get()) == SQLITE_ROW) seenVersion_ = sqlite3_column_int64(dataVersion_.get(), 0);
    sqlite3_reset(dataVersion_.get());
    // Reports run on the main loop: while another program holds the file a
    // report fails at once, and the next coin change reports the best anew,
    // rather than holding a frame for the lock.
    sqlite3_busy_timeout(raw, 0);
    return true;
}

bool LeaderboardTable::report(const std::string& board, const std::string& player, std::int64_t score,
                              const std::string& name) {
    settle();
    if (!upsert_) return false;
    std::string p = cut(player);
    std::string n = cut(name);
    // The kept rank of the player who reports, from before the report.
    std::optional<RankCounter::Count> before;
    if (ranks_ && ranks_->tracks(board, p)) {
        noticeOtherWriters();
        before = ranks_->ready();
    }
    sqlite3_reset(upsert_.get());
    sqlite3_bind_text(upsert_.get(), 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(upsert_.get(), 2, p.data(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(upsert_.get(), 3, score);
    if (n.empty())
        sqlite3_bind_null(upsert_.get(), 4);
    else
        sqlite3_bind_blob(upsert_.get(), 4, n.data(), static_cast<int>(n.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(upsert_.get());
    sqlite3_reset(upsert_.get());
    if (rc != SQLITE_DONE) {
        Log::error("leaderboard: a score cannot be kept (", sqlite3_errmsg(db_.get()), ")");
        return false;
    }
    if (!ranks_) return true;
    if (before && score <= before->score) return true;  // the best stays: no row moved
    // A climb past a few rows is counted here; past many, off the loop.
    if (before)
        if (auto passed = passedHere(board, p, before->score, score)) {
            ranks_->changed({score, before->ahead - *passed});
            return true;
        }
    ranks_->changed();
    return true;
}

bool LeaderboardTable::rename(const std::string& player, const std::string& name) {
    settle();
    if (!rename_) return false;
    std::string p = cut(player);
    std::string n = cut(name);
    sqlite3_reset(rename_.get());
    sqlite3_bind_blob(rename_.get(), 1, p.data(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(rename_.get(), 2, n.data(), static_cast<int>(n.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(rename_.get());
    sqlite3_reset(rename_.get());
    if (rc != SQLITE_DONE) {
        Log::error("leaderboard: the player's new name cannot be kept (", sqlite3_errmsg(db_.get()), ")");
        return false;
    }
    return true;
}

std::vector<LeaderboardRow> LeaderboardTable::top(const std::string& board, int count) {
    settle();
    std::vector<LeaderboardRow> rows;
    if (!top_) return rows;
    sqlite3_reset(top_.get());
    sqlite3_bind_text(top_.get(), 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(top_.get(), 2, count);
    while (sqlite3_step(top_.get()) == SQLITE_ROW)
        rows.push_back({static_cast<int>(rows.size()) + 1, blob(top_.get(), 0), sqlite3_column_int64(top_.get(), 1),
                        blob(top_.get(), 2)});
    sqlite3_reset(top_.get());
    return rows;
}

std::optional<LeaderboardRow> LeaderboardTable::rowOf(const std::string& board, const std::string& player) {
    settle();
    if (!row_) return std::nullopt;
    std::string p = cut(player);
    sqlite3_reset(row_.get());
    sqlite3_bind_text(row_.get(), 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(row_.get(), 2, p.data(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
    std::optional<LeaderboardRow> out;
    if (sqlite3_step(row_.get()) == SQLITE_ROW)
        out = LeaderboardRow{0, p, sqlite3_column_int64(row_.get(), 0), blob(row_.get(), 1)};
    sqlite3_reset(row_.get());
    if (!out) return out;
    if (ranks_) {
        noticeOtherWriters();
        ranks_->track(board, p);
        // A count made against another score is not this one's (a change it has not heard of).
        if (auto counted = ranks_->current(); counted && counted->score == out->score) {
            out->rank = static_cast<int>(counted->ahead) + 1;
            return out;
        }
    }
    if (auto ahead = aheadCountedHere(board, p, out->score)) out->rank = static_cast<int>(*ahead) + 1;
    return out;
}

void LeaderboardTable::keepRankOf(const std::string& board, const std::string& player) {
    if (ranks_) ranks_->track(board, cut(player));
}

void LeaderboardTable::noticeOtherWriters() {
    sqlite3_reset(dataVersion_.get());
    if (sqlite3_step(dataVersion_.get()) == SQLITE_ROW) {
        const std::int64_t version = sqlite3_column_int64(dataVersion_.get(), 0);
        if (version != seenVersion_) ranks_->changed();
        seenVersion_ = version;
    }
    sqlite3_reset(dataVersion_.get());
}

std::optional<std::int64_t> LeaderboardTable::aheadCountedHere(const std::string& board, const std::string& player,
                                                              std::int64_t score) {
    std::optional<std::int64_t> ahead;
    sqlite3_reset(ahead_.get());
    sqlite3_bind_text(ahead_.get(), 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(ahead_.get(), 2, score);
    sqlite3_bind_blob(ahead_.get(), 3, player.data(), static_cast<int>(player.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(ahead_.get()) == SQLITE_ROW) ahead = sqlite3_column_int64(ahead_.get(), 0);
    sqlite3_reset(ahead_.get());
    return ahead;
}

std::optional<std::int64_t> LeaderboardTable::passedHere(const std::string& board, const std::string& player,
                                                        std::int64_t from, std::int64_t to) {
    sqlite3_stmt* q = passed_.get();
    sqlite3_reset(q);
    sqlite3_bind_text(q, 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(q, 2, from);
    sqlite3_bind_int64(q, 3, to);
    sqlite3_bind_blob(q, 4, player.data(), static_cast<int>(player.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(q, 5, kMostPassedHere);
    std::optional<std::int64_t> passed;
    if (sqlite3_step(q) == SQLITE_ROW) passed = sqlite3_column_int64(q, 0);
    sqlite3_reset(q);
    if (passed && *passed >= kMostPassedHere) return std::nullopt;
    return passed;
}

}  // namespace platform
