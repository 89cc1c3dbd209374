#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/games/GamesService.h"

namespace platform {

// Test fake: sign-in answers `signInSucceeds` at the start of the next frame;
// reports and leaderboard showings are recorded.
class FakeGamesService final : public GamesService {
public:
    void initialize(const GamesServiceConfig&) override { ++initializations; }
    void setDebugLogging(bool on) override { debugLogging = on; }
    void activate() override { active = true; }
    void authenticate(std::function<void(bool success)> done) override;
    void signOut() override { signedIn = false; }
    bool isAuthenticated() const override { return signedIn; }
    void reportScore(std::int64_t score, const std::string& leaderboardId,
                     std::function<void(bool success)> done) override;
    void showLeaderboardUI() override { ++leaderboardShown; }
    void setPlayerName(const std::string& name) override { playerNames.push_back(name); }

    bool signInSucceeds = true;
    bool signedIn = false;
    int initializations = 0;
    bool debugLogging = false;
    bool active = false;
    int authentications = 0;
    int leaderboardShown = 0;
    std::vector<std::pair<std::int64_t, std::string>> reports;
    std::vector<std::string> playerNames;  // each name given, in order
};

}  // namespace platform
