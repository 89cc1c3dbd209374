/*
 * Tests the profile, the hub and the home screen on a MoneyScene, calling the screens' click
 * handlers directly instead of pressing buttons. Saved data goes in when the scene is built,
 * handlers and frames follow, and the results are read from label texts, the preference store, and
 * the counts of sounds and ad calls. Steps and runs between actions matter, since panels grow,
 * slide and hide over time.
 */
#include <gtest/gtest.h>

#include "betting/GamePlayScreen.h"
#include "platform/Input.h"
#include "player/MainApp.h"
#include "player/MoneyScene.h"
#include "player/UserStatsManager.h"
#include "rewards/DailyOffers.h"
#include "player/MissionsScreen.h"
#include "screens/HomeScreen.h"
#include "screens/PlayerProfile.h"
#include "screens/SubScreenPopup.h"
#include "services/AdManager.h"

namespace cardova {
namespace {

using moneytest::MoneyScene;
using moneytest::SavedData;

struct Shown {
    std::string played, won, pushed, blackjack, ratio;
};

// Copies the texts, so a snapshot taken at one opening can be compared with the labels after a
// later one.
Shown shown(PlayerProfile& p) {
    return {p.matchesPlayed->text, p.matchesWon->text, p.MatchesPushed->text, p.MatchesBalckjeacked->text,
            p.winRatio->text};
}

TEST(ProfileScreen, FirstOpeningOnAFreshInstallCreatesTheStatisticsWithZero) {
    MoneyScene scene;
    scene.home.home->onPlayerstatsClick();
    scene.step(2);
    for (const char* key : {"MATCHESPLAYED", "MATCHESWON", "MATCHESPUSH", "MATCHESBALCKJACK"}) {
        // Presence is checked apart from the value, to tell a zero that was written from a key
        // that was never created.
        EXPECT_TRUE(scene.has(key)) << key;
        EXPECT_EQ(scene.stored(key), 0);
    }
    const Shown s = shown(scene.profile());
    // Five labels of "0" joined together. The ratio is among them: with no matches played it must
    // show 0 and not fail on the division.
    EXPECT_EQ(s.played + s.won + s.pushed + s.blackjack + s.ratio, "00000");
    EXPECT_EQ(scene.profile().playerName->text, "Guest_User");
    EXPECT_EQ(scene.profile().playerCoins->text, "2000");
    EXPECT_EQ(scene.profile().playerLevel->text, "1");
}

TEST(ProfileScreen, ShowsTheStoredStatisticsAndTheTruncatedWinPercentage) {
    struct Case {
        int played, won, pushed, blackjack;
        const char* ratio;
    };
    // The percentage is cut, not rounded: 2 of 3 is 66.7 and shows 66, and 7 of 9 is 77.8 and
    // shows 77.
    const Case cases[] = {{3, 1, 1, 0, "33"}, {3, 3, 0, 2, "100"}, {3, 2, 0, 0, "66"}, {9, 7, 1, 1, "77"}};
    for (const Case& c : cases) {
        MoneyScene scene(SavedData{{{"MATCHESPLAYED", c.played},
                                    {"MATCHESWON", c.won},
                                    {"MATCHESPUSH", c.pushed},
                                    {"MATCHESBALCKJACK", c.blackjack}},
                                   {}});
        scene.home.home->onPlayerstatsClick();
        scene.step(2);
        const Shown fromHome = shown(scene.profile());
        EXPECT_EQ(fromHome.ratio, c.ratio);
        EXPECT_EQ(fromHome.played, std::to_string(c.played));
        EXPECT_EQ(fromHome.blackjack, std::to_string(c.blackjack));

        // The panel must be hidden before it is opened again from the table. Both ways in have to
        // show the same figures, so opening the profile may not change the statistics.
        scene.profile().closeScreen();
        scene.run(0.5f);
        EXPECT_FALSE(scene.profileParts.root->activeSelf());
        scene.screen().onPlayerHUDClick();
        scene.step(2);
        const Shown fromTable = shown(scene.profile());
        EXPECT_EQ(fromTable.played + fromTable.won + fromTable.pushed + fromTable.blackjack + fromTable.ratio,
                  fromHome.played + fromHome.won + fromHome.pushed + fromHome.blackjack + fromHome.ratio);
    }
}

TEST(ProfileScreen, OpeningGrowsThePanelAndClosingShrinksAndHidesIt) {
    MoneyScene scene;
    platform::GameObject& panel = *scene.profile().tweenParent;
    scene.home.home->onPlayerstatsClick();
    scene.run(0.6f);
    EXPECT_EQ(panel.localScale(), platform::Vec3::one());
    scene.profile().closeScreen();
    // Still active at 0.3 s and hidden by 0.5 s, so the hide falls between the two.
    scene.run(0.3f);
    EXPECT_TRUE(scene.profileParts.root->activeSelf());
    scene.run(0.2f);
    EXPECT_FALSE(scene.profileParts.root->activeSelf());
}

TEST(ScreenHub, InstanceFindsTheLiveHubAndForgetsADestroyedOne) {
    MoneyScene scene;
    EXPECT_EQ(SubScreenPopup::Instance().get(), &scene.hub());
    platform::GameObject::destroy(scene.hub().gameObject());
    // A frame runs after the destroy before the hub is looked up again.
    scene.step();
    EXPECT_FALSE(SubScreenPopup::Instance());
    auto& again = platform::GameObject::create("SubScreenPopup2").add<SubScreenPopup>();
    scene.step();
    EXPECT_EQ(SubScreenPopup::Instance().get(), &again);
    // The count stays at one after the swap; a destroyed hub that left its handler behind would
    // make it 2.
    EXPECT_EQ(MainApp::updatePlayerCoins.count(), 1u);
}

// The profile is open when the key goes down, and the game must quit instead of closing the
// profile first.
TEST(ScreenHub, BackKeyQuitsAtOnceOnAnyScreen) {
    MoneyScene scene;
    scene.home.home->onPlayerstatsClick();
    scene.step();
    EXPECT_FALSE(scene.engine().quitRequested());
    platform::Input::setKey(platform::KeyCode::Escape, true);
    scene.step();
    EXPECT_TRUE(scene.engine().quitRequested());
    platform::Input::setKey(platform::KeyCode::Escape, false);
}

TEST(HomeScreen, FirstRunAsksForTheBannerStartsTheMusicAndLoadsTheMissions) {
    struct Case {
        bool adsOn;
        int music;  // -1: never saved
        int banners, musicPlays;
    };
    // The banner depends on adsOn alone. Music that was never saved plays just as a saved 1 does,
    // and a saved 0 keeps it silent.
    const Case cases[] = {{false, -1, 0, 1}, {true, -1, 1, 1}, {true, 1, 1, 1}, {false, 0, 0, 0}};
    for (const Case& c : cases) {
        SavedData saved;
        // Only mission 2 has saved progress, so the mission 1 keys checked below must be created
        // by the scene's start.
        saved.ints["MISSION_2"] = 25;
        if (c.music >= 0) saved.ints["MUSIC"] = c.music;
        MoneyScene scene(saved, moneytest::SceneOptions{.adsOn = c.adsOn});
        EXPECT_EQ(scene.adCalls("banner create"), c.banners);
        EXPECT_EQ(scene.adCalls("banner show"), c.banners);
        EXPECT_EQ(scene.soundCount("GameMusic"), c.musicPlays);
        EXPECT_EQ(scene.stored("MISSION_REQRD_1"), 10);
        EXPECT_TRUE(scene.has("MISSION_1"));
        EXPECT_TRUE(scene.home.home->missionAlert->activeSelf());  // mission 2 is past its goal of 20
    }
}

TEST(HomeScreen, MenuButtonsShowTheirScreens) {
    MoneyScene scene;
    scene.home.home->onMissionClick();
    EXPECT_TRUE(scene.missionsParts.root->activeSelf());
    scene.home.home->onAdClick();
    EXPECT_TRUE(scene.offers().freeGift->activeSelf());
    EXPECT_FALSE(scene.offers().lastOpenedInsufficient());
    // One click for each of the two handlers called.
    EXPECT_EQ(scene.soundCount("ButtonSound"), 2);
}

TEST(HomeScreen, PlayShowsTheTableWithTheSavedCoins) {
    MoneyScene scene(SavedData{}, moneytest::SceneOptions{.tableShown = false});
    // Written after the scene is built, so the table's label is right only if the coins are read
    // again from the store.
    scene.engine().prefs().setInt("PLAYERCOIN", 1234);
    scene.home.home->onPlayButtonClick();
    // The table is still hidden at 0.2 s and shown by 0.35 s. By then the home screen's two
    // elements have slid out, one to each side.
    scene.run(0.2f);
    EXPECT_FALSE(scene.tableRoot->activeSelf());
    scene.run(0.15f);
    EXPECT_TRUE(scene.tableRoot->activeSelf());
    EXPECT_EQ(scene.tableHud().playerCoins->text, "1234");
    EXPECT_FLOAT_EQ(scene.home.home->profile->anchoredPosition().x, -800);
    EXPECT_FLOAT_EQ(scene.home.home->leaderboard->anchoredPosition().x, 800);
}

}  // namespace
}  // namespace cardova
