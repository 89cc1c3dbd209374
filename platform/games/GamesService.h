#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// A default client configuration: no extra options.
struct GamesServiceConfig {};

// The games-service client: the local player's sign-in and the leaderboards.
// Callbacks run on the main loop, never inside the call that asked.
class GamesService {
public:
    virtual ~GamesService() = default;
    virtual void initialize(const GamesServiceConfig& config) = 0;
    virtual void setDebugLogging(bool on) = 0;
    // Makes this client the one the game's social calls reach.
    virtual void activate() = 0;

    virtual void authenticate(std::function<void(bool success)> done) = 0;
    virtual void signOut() = 0;
    virtual bool isAuthenticated() const = 0;
    // Best effort, signed in or not; the board keeps each player's best score.
    virtual void reportScore(std::int64_t score, const std::string& leaderboardId,
                             std::function<void(bool success)> done) = 0;
    virtual void showLeaderboardUI() = 0;
    // The name the player goes by in the game; the player stays the same
    // player (the same rows on the boards) under any name.
    virtual void setPlayerName(const std::string&) {}
};

}  // namespace platform
