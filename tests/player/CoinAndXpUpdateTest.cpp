/*
 * Fires coin and XP changes and checks what is stored and what the screens show. A change goes
 * from the fire call on MainApp to the handlers that the hub has registered, which start from the
 * stored value, write the result back and refresh the labels. An XP change also moves the progress
 * bars and may open the level-up screen. MoneyScene builds the scene from saved values; its step()
 * and run() let time pass, which the bars need but storing does not.
 */
#include <gtest/gtest.h>

#include "effects/ProgressBarNewScript.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "player/GameGlobal.h"
#include "player/LevelUpScript.h"
#include "player/MainApp.h"
#include "player/MoneyScene.h"
#include "player/UserStatsManager.h"
#include "screens/PlayerProfile.h"
#include "screens/SubScreenPopup.h"
#include "services/LeaderboardScript.h"

namespace cardova {
namespace {

using moneytest::MoneyScene;
using moneytest::SavedData;

// Nothing is stepped between the change and the checks, so storing, labels and the score report
// must all be done when the fire call returns. 20 - 20 also covers the lower boundary, a balance
// of exactly 0.
TEST(CoinUpdate, ChangeIsStoredAtOnceAndShownEverywhere) {
    MoneyScene scene(SavedData{{{"PLAYERCOIN", 20}}, {}});
    MainApp::instance->FirePlayerCoinUpdateEvent(-20);
    EXPECT_EQ(scene.stored("PLAYERCOIN"), 0);
    // GameGlobal holds a second copy of the balance, which has to agree with the store.
    EXPECT_EQ(GameGlobal::playerCoins, 0);
    EXPECT_EQ(scene.homeHud().playerCoins->text, "0");
    EXPECT_EQ(scene.tableHud().playerCoins->text, "0");
    EXPECT_EQ(scene.profile().playerCoins->text, "0");
    EXPECT_EQ(scene.board().score, 0);
    ASSERT_EQ(scene.games().reports.size(), 1u);
    EXPECT_EQ(scene.games().reports[0].first, 0);
}

// The default scene starts with 2000 coins, so 2000 + 300 = 2300 is right; starting from the label
// would give 305.
TEST(CoinUpdate, StoredBalanceNotTheLabelIsTheBase) {
    MoneyScene scene;
    scene.tableHud().playerCoins->text = "5";  // a label still counting up
    MainApp::instance->FirePlayerCoinUpdateEvent(300);
    EXPECT_EQ(scene.stored("PLAYERCOIN"), 2300);
    EXPECT_EQ(std::stoi(scene.tableHud().playerCoins->text), 2300);
}

TEST(CoinUpdate, HubEnabledTwiceHandlesEachChangeOnceAndDestroyedHubHandlesNone) {
    MoneyScene scene;
    platform::GameObject& hubObject = scene.hub().gameObject();
    hubObject.SetActive(false);
    hubObject.SetActive(true);
    hubObject.SetActive(false);
    hubObject.SetActive(true);
    // Enabling the hub again must not add a second handler. With two, the 10 coins below would be
    // added twice and give 2020 instead of 2010.
    EXPECT_EQ(MainApp::updatePlayerCoins.count(), 1u);
    EXPECT_EQ(MainApp::updatePlayerXP.count(), 1u);
    MainApp::instance->FirePlayerCoinUpdateEvent(10);
    EXPECT_EQ(scene.stored("PLAYERCOIN"), 2010);

    platform::GameObject::destroy(hubObject);
    scene.step();
    EXPECT_TRUE(MainApp::updatePlayerCoins.empty());
    EXPECT_TRUE(MainApp::updatePlayerXP.empty());
    EXPECT_FALSE(SubScreenPopup::Instance());
    MainApp::instance->FirePlayerCoinUpdateEvent(10);  // lost, as nobody handles it
    EXPECT_EQ(scene.stored("PLAYERCOIN"), 2010);
}

// Hidden, the hub still stores every change (none may be lost); only the back key waits for it.
TEST(CoinUpdate, AHiddenHubStillStoresEveryChangeAndLeavesTheBackKeyAlone) {
    MoneyScene scene;
    platform::GameObject& hubObject = scene.hub().gameObject();
    hubObject.SetActive(false);
    MainApp::instance->FirePlayerCoinUpdateEvent(10);
    MainApp::instance->FirePlayerXPUpdateEvent(5);
    EXPECT_EQ(scene.stored("PLAYERCOIN"), 2010);
    EXPECT_EQ(scene.stored("PLAYERXP"), 5);
    EXPECT_EQ(scene.homeHud().playerCoins->text, "2010");
    platform::Input::setKey(platform::KeyCode::Escape, true);
    scene.step();
    EXPECT_FALSE(scene.engine().quitRequested());
    // Released here and pressed again below, so that the shown hub gets a fresh key press and not
    // one held since it was hidden.
    platform::Input::setKey(platform::KeyCode::Escape, false);
    hubObject.SetActive(true);
    platform::Input::setKey(platform::KeyCode::Escape, true);
    scene.step();
    EXPECT_TRUE(scene.engine().quitRequested());
    // Keys are set through a static call and not through the scene, so the key is released rather
    // than left down for a later test.
    platform::Input::setKey(platform::KeyCode::Escape, false);
}

// The handlers are called directly on a store with no keys. A change without a stored base is
// dropped: 50 coins must not turn into a new balance of 50.
TEST(CoinUpdate, MissingKeysMakeTheHandlersIgnoreTheChange) {
    MoneyScene scene;
    scene.engine().replacePrefs(std::make_unique<platform::MemoryPreferenceStore>());
    scene.hub().updateUserCoin(50);
    scene.hub().updateUserXP(10);
    EXPECT_FALSE(scene.has("PLAYERCOIN"));
    EXPECT_FALSE(scene.has("PLAYERXP"));
    EXPECT_EQ(scene.levelUp().openCount(), 0);
}

// The fills are XP divided by what the level needs, before and after the gain. In these rows level
// 1 needs 50, level 2 needs 100, level 5 needs 250 and levels 30, 31 and 999 need 10000. The fill
// after a gain may pass 1: at level 2, 95 + 10 = 105 of 100 gives 1.05. At level 999 the XP stops
// at 10000, so it stays at 1.
struct XpCase {
    int level, xp, gain;
    bool levelsUp;
    int levelAfter, xpAfter;
    float fillBefore, fillAfter;
};

class XpUpdate : public ::testing::TestWithParam<XpCase> {};

TEST_P(XpUpdate, StoresTheGainAndLevelsUpWhenTheRequirementIsMet) {
    const XpCase c = GetParam();
    MoneyScene scene(SavedData{{{"PLAYERLEVEL", c.level}, {"PLAYERXP", c.xp}}, {}});
    MainApp::instance->FirePlayerXPUpdateEvent(c.gain);
    // These are the ratios the hub worked out during the fire call; the bars themselves are read
    // later, after time has run.
    EXPECT_NEAR(scene.hub().fillBefore(), c.fillBefore, 1e-6);
    EXPECT_NEAR(scene.hub().fillAfter(), c.fillAfter, 1e-6);
    EXPECT_EQ(scene.levelUp().openCount(), c.levelsUp ? 1 : 0);
    EXPECT_EQ(scene.stored("PLAYERLEVEL"), c.levelAfter);
    EXPECT_EQ(scene.stored("PLAYERXP"), c.xpAfter);
    EXPECT_EQ(GameGlobal::playerLevel, c.levelAfter);

    // The bars run from full to empty after a level-up, else toward the new ratio.
    scene.run(1.5f);
    // By now the animation has ended. After a level-up the bar must be exactly empty, otherwise it
    // may be off by 0.02.
    const float settled = scene.homeHud().playerXPProgress->fillAmount();
    if (c.levelsUp) {
        EXPECT_EQ(settled, 0.0f);
    } else {
        EXPECT_NEAR(settled, c.fillAfter, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Boundaries, XpUpdate,
                         ::testing::Values(XpCase{1, 40, 10, true, 2, 0, 0.8f, 1.0f},     // 50 meets 50
                                           XpCase{1, 39, 10, false, 1, 49, 0.78f, 0.98f},  // one short
                                           XpCase{2, 95, 10, true, 3, 0, 0.95f, 1.05f},    // the excess is dropped
                                           XpCase{5, 0, 20, false, 5, 20, 0.0f, 0.08f},
                                           XpCase{30, 9990, 10, true, 31, 0, 0.999f, 1.0f},
                                           XpCase{31, 9995, 20, true, 32, 0, 0.9995f, 1.0015f},
                                           // the top level: the bar fills to the need and stays
                                           XpCase{999, 9990, 20, false, 999, 10000, 0.999f, 1.0f},
                                           XpCase{999, 10000, 20, false, 999, 10000, 1.0f, 1.0f}));

TEST(XpUpdate, ProgressStepShowsTheRatioAfterTwoTenthsOfASecond) {
    MoneyScene scene(SavedData{{{"PLAYERLEVEL", 3}, {"PLAYERXP", 30}}, {}});
    MainApp::instance->FirePlayerXPUpdateEvent(30);  // 60 of 150
    scene.run(0.1f);
    // After 0.1 s the bar still shows the old 30 / 150 = 0.2. The next run brings the total to
    // 0.25 s, past the delay, and the bar shows 60 / 150 = 0.4.
    EXPECT_NEAR(scene.tableHud().playerXPProgress->fillAmount(), 0.2f, 1e-6);  // not yet moved
    scene.run(0.15f);
    EXPECT_NEAR(scene.tableHud().playerXPProgress->fillAmount(), 0.4f, 0.02f);
}

// 45 + 10 = 55 passes the 50 that level 1 needs. The screen is active at once, while the labels
// are read after 0.7 s.
TEST(XpUpdate, LevelUpShowsTheNewLevelOnThePanelsAndTheProfile) {
    MoneyScene scene(SavedData{{{"PLAYERLEVEL", 1}, {"PLAYERXP", 45}}, {}});
    MainApp::instance->FirePlayerXPUpdateEvent(10);
    EXPECT_TRUE(scene.levelUp().gameObject().activeSelf());
    scene.run(0.7f);
    EXPECT_EQ(scene.homeHud().playerLevel->text, "2");
    EXPECT_EQ(scene.tableHud().playerLevel->text, "2");
    EXPECT_EQ(scene.profile().playerLevel->text, "2");
}

TEST(XpUpdate, WithoutLevelUpScreenTheGainIsStillStored) {
    MoneyScene scene(SavedData{{{"PLAYERLEVEL", 1}, {"PLAYERXP", 45}}, {}});
    // With the reference empty, the same 55 XP is stored as it is: no level is gained and the XP
    // is not reset to 0, so the gain is not lost.
    scene.hub().levelupScreen = {};
    MainApp::instance->FirePlayerXPUpdateEvent(10);
    EXPECT_EQ(scene.stored("PLAYERXP"), 55);
    EXPECT_EQ(scene.stored("PLAYERLEVEL"), 1);
}

}  // namespace
}  // namespace cardova
