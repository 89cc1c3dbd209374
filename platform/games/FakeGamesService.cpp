/*
 * Records calls in public fields for a test to read, and posts the answers to the main thread as
 * later work.
 */
#include "platform/games/FakeGamesService.h"

#include "platform/Engine.h"

namespace platform {

void FakeGamesService::authenticate(std::function<void(bool success)> done) {
    ++authentications;
    Engine::get().mainThread().post([this, done = std::move(done)] {
        // Read when the posted work runs, so a test can still change signInSucceeds after calling
        // authenticate.
        signedIn = signInSucceeds;
        if (done) done(signedIn);
    });
}

void FakeGamesService::reportScore(std::int64_t score, const std::string& leaderboardId,
                                   std::function<void(bool success)> done) {
    reports.emplace_back(score, leaderboardId);
    Engine::get().mainThread().post([done = std::move(done)] {
        if (done) done(true);
    });
}

}  // namespace platform
