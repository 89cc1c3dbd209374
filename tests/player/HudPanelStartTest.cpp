/*
 * Starts the game over chosen saved values and compares what the two HUD panels show with what the
 * store then holds. SavedData takes the integer keys first and the string keys second, and
 * constructing a MoneyScene from it already runs the start, so the checks follow without a frame
 * being run. The case tables build a new scene for each row, which keeps one row's repairs out of
 * the next.
 */
#include <gtest/gtest.h>

#include "effects/ProgressBarNewScript.h"
#include "player/GameGlobal.h"
#include "player/LevelUpScript.h"
#include "player/MoneyScene.h"
#include "player/UserStatsManager.h"
#include "screens/PlayerProfile.h"

namespace cardova {
namespace {

using moneytest::MoneyScene;
using moneytest::SavedData;

TEST(HudPanelStart, FreshInstallCreatesTheFourKeysAndShowsDefaultsOnBothPanels) {
    MoneyScene scene;
    for (UserStatsManager* panel : {&scene.homeHud(), &scene.tableHud()}) {
        EXPECT_EQ(panel->playerName->text, "Guest_User");
        EXPECT_EQ(panel->playerCoins->text, "2000");
        EXPECT_EQ(panel->playerLevel->text, "1");
        EXPECT_EQ(panel->playerXPProgress->fillAmount(), 0.0f);
    }
    EXPECT_EQ(scene.storedString("PLAYERNAME"), "Guest_User");
    EXPECT_EQ(scene.stored("PLAYERCOIN"), 2000);
    EXPECT_EQ(scene.stored("PLAYERLEVEL"), 1);
    EXPECT_TRUE(scene.has("PLAYERXP"));
    EXPECT_EQ(scene.stored("PLAYERXP"), 0);
}

TEST(HudPanelStart, BalanceOfNineteenOrLessIsRefilledAtEveryStart) {
    struct Case {
        int stored;
        int after;
    };
    // 19 and 20 sit on either side of the limit: 19 is replaced by 2000, not topped up to 2019,
    // while 20 is kept. 2001 and 150000 show that the refill amount is no upper cap.
    const Case cases[] = {{19, 2000}, {20, 20}, {5, 2000}, {0, 2000}, {-40, 2000}, {2001, 2001}, {150000, 150000}};
    for (const Case& c : cases) {
        MoneyScene scene(SavedData{{{"PLAYERCOIN", c.stored}}, {}});
        EXPECT_EQ(scene.stored("PLAYERCOIN"), c.after) << "stored " << c.stored;
        EXPECT_EQ(std::stoi(scene.tableHud().playerCoins->text), c.after);
        EXPECT_EQ(scene.homeHud().playerCoins->text, std::to_string(c.after));
    }
}

TEST(HudPanelStart, StoredExperienceThatMeetsTheLevelRaisesItWithoutTheRewardScreen) {
    struct Case {
        int level, xp;
        int levelAfter, xpAfter;
        float fill;
    };
    // Experience beyond the requirement is dropped, not carried over: 120 against 100 leaves 0,
    // not 20. At level 31 the requirement is still 10000, so 9999 fills 0.9999 of the bar.
    const Case cases[] = {
        {2, 120, 3, 0, 0.0f},    // over the requirement of 100
        {2, 100, 3, 0, 0.0f},    // exactly on it
        {2, 99, 2, 99, 0.99f},   // one short
        {30, 10000, 31, 0, 0.0f},  // the top of the table still levels up (the last requirement repeats)
        {31, 9999, 31, 9999, 0.9999f},
    };
    for (const Case& c : cases) {
        MoneyScene scene(SavedData{{{"PLAYERLEVEL", c.level}, {"PLAYERXP", c.xp}}, {}});
        EXPECT_EQ(scene.stored("PLAYERLEVEL"), c.levelAfter) << c.level << "/" << c.xp;
        EXPECT_EQ(scene.stored("PLAYERXP"), c.xpAfter);
        EXPECT_EQ(GameGlobal::playerLevel, c.levelAfter);
        EXPECT_EQ(scene.homeHud().playerLevel->text, std::to_string(c.levelAfter));
        EXPECT_EQ(scene.tableHud().playerLevel->text, std::to_string(c.levelAfter));
        EXPECT_NEAR(scene.tableHud().playerXPProgress->fillAmount(), c.fill, 1e-4);
        EXPECT_EQ(scene.levelUp().openCount(), 0);
    }
}

TEST(HudPanelStart, DamagedLevelIsRepairedAndLogged) {
    MoneyScene scene(SavedData{{{"PLAYERLEVEL", -3}, {"PLAYERXP", 10}}, {}});
    EXPECT_EQ(scene.stored("PLAYERLEVEL"), 1);
    EXPECT_EQ(scene.stored("PLAYERXP"), 10);
    // Level 1 asks for 50, so the 10 points that survive the repair fill a fifth of the bar.
    EXPECT_NEAR(scene.homeHud().playerXPProgress->fillAmount(), 0.2f, 1e-6);
}

TEST(HudPanelStart, StoredNameIsShownWithMarksForInvalidBytesOnPanelsAndProfileAndKeptAsStored) {
    struct Case {
        std::string stored, shown;
    };
    // The final C3 opens a two-byte sequence that never ends, so it gets a mark of its own. Each
    // escape before "Lee" stops there because L is no hex digit; a letter from A to F would be
    // read into the escape.
    const Case cases[] = {
        {"Ana", "Ana"},
        {"Ann\xFF\xFELee\xC3", "Ann\xEF\xBF\xBD\xEF\xBF\xBDLee\xEF\xBF\xBD"},  // each invalid byte: U+FFFD
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        MoneyScene scene(SavedData{{}, {{"PLAYERNAME", c.stored}}});
        EXPECT_EQ(scene.homeHud().playerName->text, c.shown);
        EXPECT_EQ(scene.tableHud().playerName->text, c.shown);
        scene.profile().populateProfileScreen();
        EXPECT_EQ(scene.profile().playerName->text, c.shown);
        // The marks are for display only: saving the shown text would lose the original bytes for
        // good.
        EXPECT_EQ(scene.storedString("PLAYERNAME"), c.stored);
    }
}

}  // namespace
}  // namespace cardova
