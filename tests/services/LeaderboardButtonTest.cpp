#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "platform/Clients.h"
#include "platform/games/LocalGamesService.h"
#include "platform/ui/Button.h"
#include "player/MainApp.h"
#include "screens/SubScreenPopup.h"
#include "services/GoogleLoginHelper.h"
#include "services/LeaderboardScript.h"
#include "services/ServiceScene.h"

namespace cardova {
namespace {

using servicetest::ServiceScene;
using servicetest::Start;

GoogleLoginStatus status() { return GoogleLoginHelper::instance->googleLoginStatus; }

TEST(LeaderboardButton, SignedInItOpensTheBoard) {
    ServiceScene s;
    s.step();  // the sign-in result arrives
    EXPECT_EQ(s.games().initializations, 1);
    EXPECT_TRUE(s.games().debugLogging);
    EXPECT_TRUE(s.games().active);
    EXPECT_EQ(status(), GoogleLoginStatus::LOGEDIN);
    ASSERT_TRUE(s.press("LeaderboardButton"));
    EXPECT_EQ(s.games().leaderboardShown, 1);
    EXPECT_FALSE(s.shown("LeaderboardAlert"));
}

// Signed out, or before the first sign-in result, the alert slides up for
// 1.5 s and the button cannot start it again meanwhile.
TEST(LeaderboardButton, SignedOutTheAlertShowsAndTheButtonRestsForOneAndAHalfSeconds) {
    struct Case {
        const char* name;
        bool signInSucceeds;
        bool beforeTheResult;
    };
    for (const Case c : {Case{"sign-in failed", false, false}, Case{"no result yet", true, true}}) {
        SCOPED_TRACE(c.name);
        ServiceScene s(Start{.signInSucceeds = c.signInSucceeds});
        if (!c.beforeTheResult) s.step();  // the result arrives
        EXPECT_EQ(status(), GoogleLoginStatus::LOGEDOUT);
        platform::Button& button = *s.object("LeaderboardButton").get<platform::Button>();
        ASSERT_TRUE(button.press());
        EXPECT_TRUE(s.shown("LeaderboardAlert"));
        EXPECT_FALSE(button.press());
        s.run(1.4f);
        EXPECT_GT(s.object("LeaderboardAlert").anchoredPosition().y, 200.0f);
        EXPECT_FALSE(button.press());
        s.run(0.15f);
        EXPECT_FALSE(s.shown("LeaderboardAlert"));
        EXPECT_FLOAT_EQ(s.object("LeaderboardAlert").anchoredPosition().y, 0.0f);
        EXPECT_EQ(s.games().leaderboardShown, 0);
        EXPECT_EQ(s.soundCount("ButtonSound"), 1);
        EXPECT_TRUE(button.press());  // usable again
    }
}

TEST(LeaderboardButton, EveryCoinChangeReportsTheBalanceUpOrDown) {
    ServiceScene s;
    MainApp::instance->FirePlayerCoinUpdateEvent(-50);
    MainApp::instance->FirePlayerCoinUpdateEvent(1000);
    ASSERT_EQ(s.games().reports.size(), 2u);
    EXPECT_EQ(s.games().reports[0], (std::pair<std::int64_t, std::string>{1950, "cardova_coins"}));
    EXPECT_EQ(s.games().reports[1].first, 2950);
    EXPECT_EQ(LeaderboardScript::instance->score, 2950);
}

// On the desktop games service the board keeps the best balance reported,
// so a loss does not take the player down the ranks.
TEST(LeaderboardButton, TheBoardKeepsTheBestBalance) {
    apptest::TempDir dir;
    platform::Services services;
    platform::LocalGamesSettings games;
    games.file = dir.path() / "leaderboard.db";
    games.playerName = "Ann";
    games.leaderboardId = "cardova_coins";
    services.games = std::make_unique<platform::LocalGamesService>(games);
    ServiceScene s(Start{}, std::move(services));
    s.step();  // signed in
    MainApp::instance->FirePlayerCoinUpdateEvent(1000);
    MainApp::instance->FirePlayerCoinUpdateEvent(-2500);
    s.step();
    auto& local = dynamic_cast<platform::LocalGamesService&>(platform::gamesService());
    auto row = local.table().rowOf("cardova_coins", "Ann");
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->score, 3000);
    EXPECT_EQ(LeaderboardScript::instance->score, 500);
}

}  // namespace
}  // namespace cardova
