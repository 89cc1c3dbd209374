#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/games/RankCounter.h"
#include "platform/sqlite/SqliteHandle.h"

namespace platform {

struct LeaderboardRow {
    int rank = 0;
    std::string player;  // the player's id, as reported: any bytes
    std::int64_t score = 0;
    std::string name;    // the name shown: the last one reported, or the id
};

// The local games service's leaderboards: one SQLite file with one table that
// keeps each player's best score per board. Prepared statements only. A file
// that is damaged or not ours is moved aside and a new one started; with no
// usable file the boards live in memory for the run. Both are logged.
class LeaderboardTable {
public:
    // Opens the file at once; its whole-file check and its index are made on a
    // thread of their own, and the first read or write waits for them.
    static std::unique_ptr<LeaderboardTable> open(const std::filesystem::path& file);
    ~LeaderboardTable();
    LeaderboardTable(const LeaderboardTable&) = delete;
    LeaderboardTable& operator=(const LeaderboardTable&) = delete;

    // Keeps the higher of the stored and the reported score, and the name
    // (empty: the one kept, else the id); false if it cannot write.
    bool report(const std::string& board, const std::string& player, std::int64_t score, const std::string& name = "");
    // Shows the player's rows on every board under a new name.
    bool rename(const std::string& player, const std::string& name);
    std::vector<LeaderboardRow> top(const std::string& board, int count);
    std::optional<LeaderboardRow> rowOf(const std::string& board, const std::string& player);
    // The player whose rank rowOf is asked for most: it is counted off the
    // main loop as soon as the file is checked, and again after each change.
    void keepRankOf(const std::string& board, const std::string& player);

    const std::filesystem::path& movedAside() const { return movedAside_; }
    bool persistent() const { return persistent_; }

    static constexpr std::size_t kMaxPlayerBytes = 256;  // longer names are cut before storing

private:
    struct FileCheck;
    LeaderboardTable() = default;
    bool openFile(const std::string& name, std::string& error);
    void close();
    void startCheck();
    // Waits for the file's check; a damaged file is then replaced.
    void settle();
    // Moves an unusable file aside and starts a new one (or keeps the boards in memory).
    void replace(std::string error);
    // Another program's change to the file makes the kept rank out of date.
    void noticeOtherWriters();
    std::optional<std::int64_t> aheadCountedHere(const std::string& board, const std::string& player,
                                                 std::int64_t score);
    // The rows a player's climb from `from` to `to` passed, when there are
    // fewer than kMostPassedHere (more are counted off the loop).
    std::optional<std::int64_t> passedHere(const std::string& board, const std::string& player, std::int64_t from,
                                           std::int64_t to);
    static constexpr int kMostPassedHere = 2000;

    std::filesystem::path file_;
    std::unique_ptr<FileCheck> check_;
    std::unique_ptr<RankCounter> ranks_;  // only for a file: a board in memory is counted here
    SqliteDb db_;
    SqliteStmt upsert_, top_, row_, ahead_, passed_, rename_, dataVersion_;
    std::int64_t seenVersion_ = -1;
    std::filesystem::path movedAside_;
    bool persistent_ = false;
};

// DIR/leaderboard.db
std::filesystem::path leaderboardFileIn(const std::filesystem::path& dir);

}  // namespace platform
