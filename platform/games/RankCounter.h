#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/sqlite/SqliteHandle.h"

namespace platform {

// One player's place on a big leaderboard, counted on a thread of its own:
// counting the rows ahead reads every one of them, which on a million-row
// board is tens of milliseconds the main loop must not wait for on each
// opening. The count is kept for the file as it is; each change to the file
// asks for a new one, and what was counted before a change is never given.
class RankCounter {
public:
    struct Count {
        std::int64_t score = 0;  // the player's score the count was made against
        std::int64_t ahead = 0;  // rows ranked above the player
    };

    explicit RankCounter(std::string file);
    ~RankCounter();
    RankCounter(const RankCounter&) = delete;
    RankCounter& operator=(const RankCounter&) = delete;

    // The file may be read from now on (its check and index are done).
    void fileReady();
    // The player whose place is counted; another one starts a new count.
    void track(const std::string& board, const std::string& player);
    // The file has changed: the kept count is out of date, and a new one starts.
    void changed();
    // The file has changed and the caller has worked out the new count itself.
    void changed(Count now);
    bool tracks(const std::string& board, const std::string& player);
    // The kept count when it is up to date, without waiting.
    std::optional<Count> ready();
    // The count for the file as it is now, waited for if it is still being made;
    // empty when the player has no row or this thread cannot read the file.
    std::optional<Count> current();

private:
    void run();
    std::optional<Count> count(const std::string& board, const std::string& player, bool& failed);

    const std::string file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    SqliteDb db_;  // this thread's own connection, opened on the first count
    SqliteStmt query_;
    std::string board_, player_;
    std::uint64_t wanted_ = 0;  // the change the count must follow
    std::uint64_t done_ = 0;    // the change the kept count follows
    std::optional<Count> result_;
    bool tracking_ = false;
    bool ready_ = false;
    bool broken_ = false;  // the file could not be read here: the caller counts
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace platform
