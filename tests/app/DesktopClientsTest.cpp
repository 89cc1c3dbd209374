/*
 * Starts a GameHost with adverts and sign-in set to fail, then drives the installed clients
 * through the platform's accessors and checks what they report. The requests are made first and
 * the host is stepped afterwards, so their answers come in as simulated time passes. Callbacks
 * write into locals, which the expectations read after a set number of frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/DesktopClients.h"
#include "app/GameHost.h"
#include "app/ProgramRun.h"
#include "platform/Clients.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/games/LocalGamesService.h"

namespace apptest {
namespace {

using cardova::app::GameHost;

// The program's clients follow the deployment settings.
TEST(DesktopClientsTest, TheSettingsReachTheClientsTheProgramInstalls) {
    TempDir dir;
    cardova::app::Options options;
    options.dataDir = dir / "data";
    GameHost::Setup setup;  // no scenes: only the services matter here
    setup.clients = cardova::app::installDesktopClients;
    setup.settings.remoteSettingsSource = "";
    setup.settings.probeAddress = "";
    setup.settings.advertsFail = true;
    setup.settings.advertLoadSeconds = 0.5;
    setup.settings.signInFails = true;
    setup.settings.playerName = "Ann";
    GameHost host(options, std::move(setup));
    platform::Engine& engine = host.engine();
    engine.buildScene("Empty", [](platform::Scene&) {});

    std::vector<std::string> seen;
    auto& video = platform::adverts().rewardedVideo();
    const platform::Subscription failed =
        video.failedToLoad.listen([&](platform::RewardedVideo&, const std::string&) { seen.push_back("failed"); });
    video.loadAd({}, "rew");
    platform::gamesService().authenticate([&](bool ok) { seen.push_back(ok ? "signed in" : "refused"); });
    bool fetched = false;
    const platform::Subscription fetchEnd = platform::remoteConfig().fetchCompleted.listen([&](const platform::ConfigResponse& r) {
        fetched = r.status == platform::ConfigRequestStatus::None;
    });
    platform::remoteConfig().fetch();
    bool connected = false;
    platform::connectivity().check([&](bool c) { connected = c; });
    // 29 frames of 1/60 s come to about 0.483 s, just short of the 0.5 s load time, so only the
    // sign-in refusal may be in by now; the two further steps reach about 0.517 s.
    for (int i = 0; i < 29; ++i) host.step(1.0f / 60);
    EXPECT_EQ(seen, std::vector<std::string>{"refused"});
    host.step(1.0f / 60);
    host.step(1.0f / 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"refused", "failed"})) << "loads take the set half second and fail";
    EXPECT_TRUE(fetched);
    EXPECT_TRUE(connected) << "an empty probe address turns the check off";
    // The cast is unchecked and relies on installDesktopClients having installed a
    // LocalGamesService.
    auto& games = static_cast<platform::LocalGamesService&>(platform::gamesService());
    EXPECT_EQ(games.playerName(), "Ann");
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "leaderboard.db"));
}

}  // namespace
}  // namespace apptest
