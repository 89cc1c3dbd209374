/*
 * Counts a player's rank on a worker thread, so callers get a kept result or wait only when they
 * choose to. Each change raises wanted_; the worker notes that number, counts with the mutex
 * released, and keeps the result only if the number has not moved, setting done_ to match. A
 * result is current exactly when done_ equals wanted_. No count starts until both fileReady and
 * track have been called. The mutex guards the shared state, while query_ is touched by the worker
 * alone.
 */
#include "platform/games/RankCounter.h"

#include <sqlite3.h>

namespace platform {
namespace {

// The player's score and the rows ahead of it in rank order (score down,
// then player), read in one statement so both come from the same moment.
constexpr const char* kCount =
    "SELECT me.score, "
    "(SELECT count(*) FROM scores WHERE board = ?1 AND score > me.score) + "
    "(SELECT count(*) FROM scores WHERE board = ?1 AND score = me.score AND player < ?2) "
    "FROM scores AS me WHERE me.board = ?1 AND me.player = ?2";

}  // namespace

// The thread is declared last in the class, so the mutex, the condition and the flags are built
// before run() uses them.
RankCounter::RankCounter(std::string file) : file_(std::move(file)), thread_([this] { run(); }) {}

RankCounter::~RankCounter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        if (db_) sqlite3_interrupt(db_.get());  // an exit does not wait for a count
    }
    wake_.notify_all();
    thread_.join();
}

void RankCounter::fileReady() {
    {
        std::lock_guard lock(mutex_);
        ready_ = true;
    }
    wake_.notify_all();
}

void RankCounter::track(const std::string& board, const std::string& player) {
    {
        std::lock_guard lock(mutex_);
        if (tracking_ && board_ == board && player_ == player) return;
        board_ = board;
        player_ = player;
        tracking_ = true;
        ++wanted_;
    }
    wake_.notify_all();
}

void RankCounter::changed() {
    {
        std::lock_guard lock(mutex_);
        ++wanted_;
    }
    wake_.notify_all();
}

void RankCounter::changed(Count now) {
    std::lock_guard lock(mutex_);
    // With wanted_ at 4 and a count under way for 4, both numbers become 5: the worker finds 4 !=
    // 5, drops its result, and the caller's count stands.
    ++wanted_;  // a count under way is of the file before this change
    done_ = wanted_;
    result_ = now;
}

bool RankCounter::tracks(const std::string& board, const std::string& player) {
    std::lock_guard lock(mutex_);
    return tracking_ && board_ == board && player_ == player;
}

std::optional<RankCounter::Count> RankCounter::ready() {
    std::lock_guard lock(mutex_);
    if (!tracking_ || done_ != wanted_) return std::nullopt;
    return result_;
}

std::optional<RankCounter::Count> RankCounter::current() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [&] { return stop_ || broken_ || !ready_ || !tracking_ || done_ == wanted_; });
    // Woken by a stop, a failure or nothing to count, the numbers still differ and the caller gets
    // empty rather than an old count.
    if (done_ != wanted_) return std::nullopt;
    return result_;
}

void RankCounter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || (ready_ && tracking_ && !broken_ && done_ != wanted_); });
        if (stop_) break;
        // Taken before the read starts: a change committed meanwhile asks again.
        const std::uint64_t asked = wanted_;
        const std::string board = board_, player = player_;
        lock.unlock();
        bool failed = false;
        std::optional<Count> found = count(board, player, failed);
        lock.lock();
        if (failed) {
            // A count interrupted by the destructor also fails, but that says nothing about the
            // file.
            broken_ = !stop_;
        } else if (asked == wanted_) {
            result_ = found;
            done_ = asked;
        }
        wake_.notify_all();
    }
    // The statement is finalized before its connection is closed.
    SqliteStmt query = std::move(query_);
    query.reset();
    db_.reset();
}

std::optional<RankCounter::Count> RankCounter::count(const std::string& board, const std::string& player, bool& failed) {
    if (!db_) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        {
            // The destructor reads db_ from another thread to interrupt it, so it is set under the
            // lock. A failed open can still return a handle, which db_ then owns.
            std::lock_guard lock(mutex_);
            db_.reset(raw);
        }
        if (rc != SQLITE_OK) {
            failed = true;
            return std::nullopt;
        }
        sqlite3_busy_timeout(raw, 2000);
        query_ = prepareStatement(raw, kCount);
        if (!query_) {
            failed = true;
            return std::nullopt;
        }
    }
    sqlite3_stmt* q = query_.get();
    sqlite3_reset(q);
    sqlite3_bind_text(q, 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
    // SQLite never treats a blob as equal to text, so this matches only rows whose player was
    // stored as a blob.
    sqlite3_bind_blob(q, 2, player.data(), static_cast<int>(player.size()), SQLITE_TRANSIENT);
    std::optional<Count> out;
    const int rc = sqlite3_step(q);
    // No row is a valid answer, kept as an empty result; only other codes count as failure.
    if (rc == SQLITE_ROW)
        out = Count{sqlite3_column_int64(q, 0), sqlite3_column_int64(q, 1)};
    else if (rc != SQLITE_DONE)
        failed = true;
    // Ends the read, so the idle connection holds no lock on the file.
    sqlite3_reset(q);
    return out;
}

}  // namespace platform
