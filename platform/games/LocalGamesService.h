#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Ref.h"
#include "platform/games/GamesService.h"
#include "platform/games/LeaderboardTable.h"
#include "platform/overlay/OverlayStyle.h"

namespace platform {

class OverlayRoot;

struct LocalGamesSettings {
    std::filesystem::path file;     // the leaderboard table's file
    std::string playerName;         // the local player's id; empty: the system user's name
    std::string leaderboardId;      // the board the leaderboard screen shows
    bool signInFails = false;
    OverlayStyle style;
};

// The desktop games service: a local player who signs in unless the settings
// say otherwise, and leaderboards in a SQLite table that keeps each player's
// best score. Only a signed-in player's scores are kept, as a real service
// would. The player is kept under the id of the settings and shown under the
// name the game gives it. The leaderboard screen is an overlay: the top 10 with rank, name and
// score, the player's row marked (and the player's own rank below when lower).
class LocalGamesService final : public GamesService {
public:
    explicit LocalGamesService(LocalGamesSettings settings);
    ~LocalGamesService() override;

    void initialize(const GamesServiceConfig& config) override;
    void setDebugLogging(bool on) override { debug_ = on; }
    void activate() override {}
    void authenticate(std::function<void(bool success)> done) override;
    void signOut() override;
    bool isAuthenticated() const override { return signedIn_; }
    void reportScore(std::int64_t score, const std::string& leaderboardId,
                     std::function<void(bool success)> done) override;
    void showLeaderboardUI() override;
    // Shown on the boards from now on, the player's rows renamed at once.
    void setPlayerName(const std::string& name) override;

    const std::string& playerId() const { return player_; }
    const std::string& playerName() const { return name_; }
    bool leaderboardShown() const;
    LeaderboardTable& table() { return *table_; }

    static constexpr int kShownRows = 10;

private:
    void closeLeaderboard();

    LocalGamesSettings settings_;
    std::string player_;  // the id the rows are kept under
    std::string name_;    // the name shown: the id until the game gives one
    std::unique_ptr<LeaderboardTable> table_;
    Ref<OverlayRoot> overlay_;
    bool signedIn_ = false;
    bool debug_ = false;
};

}  // namespace platform
