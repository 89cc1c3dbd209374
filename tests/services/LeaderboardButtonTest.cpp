#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "platform/Clients.h"
#include "platform/games/LocalGamesService.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Button.h"
#include "player/MainApp.h"
#include "screens/SubScreenPopup.h"
#include "services/GoogleLoginHelper.h"
#include "services/LeaderboardScript.h"
#include "support/GameRun.h"

namespace cardova {
namespace {

using cardova::testing::GameRun;
using cardova::testing::phone;

GoogleLoginStatus status() { return GoogleLoginHelper::instance->googleLoginStatus; }

TEST(LeaderboardButton, SignedInItOpensTheBoard) {
    GameRun s(phone());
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
        GameRun s(phone({.signInSucceeds = c.signInSucceeds}));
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
    GameRun s(phone());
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
    GameRun s(phone(), std::move(services));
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

// The desktop games service shows the player under the game's own name, from
// sign-in and after every rename, and keeps the player's row under the same
// id: a rename moves neither the best score nor the rank.
TEST(LeaderboardButton, TheBoardShowsTheGamesNameFromSignInAndAfterEachRename) {
    apptest::TempDir dir;
    const auto start = [&](std::unique_ptr<platform::MemoryPreferenceStore> prefs) {
        platform::Services services;
        platform::LocalGamesSettings games;
        games.file = dir.path() / "leaderboard.db";
        games.playerName = "login-7";  // the account's id, not a name the player chose
        games.leaderboardId = "cardova_coins";
        services.games = std::make_unique<platform::LocalGamesService>(games);
        services.prefs = std::move(prefs);
        auto scene = std::make_unique<GameRun>(phone(), std::move(services));
        scene->step();  // signed in
        return scene;
    };
    // The board as the player sees it: each row's name and score.
    const auto board = [](GameRun& scene) {
        platform::gamesService().showLeaderboardUI();
        std::vector<std::string> rows;
        for (int i = 0; i < 10 && scene.engine().scene().find("LeaderboardRow" + std::to_string(i) + "Name"); ++i) {
            const std::string row = "LeaderboardRow" + std::to_string(i);
            rows.push_back(scene.text(row + "Name") + " " + scene.text(row + "Score"));
        }
        return rows;
    };
    auto prefs = std::make_unique<platform::MemoryPreferenceStore>();
    prefs->setString("PLAYERNAME", "Rita");
    auto s = start(std::move(prefs));
    MainApp::instance->FirePlayerCoinUpdateEvent(1000);
    s->step();
    EXPECT_EQ(board(*s), std::vector<std::string>{"Rita 3000"});
    s->step();

    ASSERT_TRUE(s->press("LeaderboardClose"));
    s->step();
    ASSERT_TRUE(s->press("SettingsButton"));
    s->run(0.6f);
    ASSERT_TRUE(s->press("EditNameButton"));
    auto& field = *s->object("NameField").get<platform::InputField>();
    field.setText("");
    field.type("Zoe");
    ASSERT_TRUE(s->press("SaveNameButton"));
    s->step();
    EXPECT_EQ(board(*s), std::vector<std::string>{"Zoe 3000"});  // renamed at once, before any new score

    // The next run signs in under the same id and the name kept in its store.
    auto kept = std::make_unique<platform::MemoryPreferenceStore>();
    kept->setString("PLAYERNAME", "Zoe");
    kept->setInt("PLAYERCOIN", 3500);
    s.reset();
    s = start(std::move(kept));
    MainApp::instance->FirePlayerCoinUpdateEvent(500);
    s->step();
    EXPECT_EQ(board(*s), std::vector<std::string>{"Zoe 4000"});
}

}  // namespace
}  // namespace cardova
