#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "player/GameGlobal.h"
#include "player/LevelUpScript.h"
#include "player/MainApp.h"
#include "player/MoneyScene.h"
#include "player/UserStatsManager.h"
#include "screens/PlayerProfile.h"

namespace cardova {
namespace {

using moneytest::MoneyScene;
using moneytest::SavedData;

const platform::Color kWhite{255, 255, 255, 255};

struct LevelCase {
    const char* name;
    int level, xp, gain;
    const char* badgeBefore;
    const char* badgeAfter;
    float barAfterReward;  // the popup's bar: 30 over the new level's requirement
};

// Leaving level 1 (50 to go) and leaving the top of the table (10000), where
// the level still rises and every lookup stays on the last entry.
const LevelCase kLevels[] = {
    {"FromLevel1", 1, 40, 10, "1", "2", 30.0f / 100.0f},
    {"AtLevel30", 30, 9990, 10, "30", "31", 30.0f / 10000.0f},
};

TEST(LevelUpScreen, LevelsUpOnOpeningSwapsTheBadgeAndPaysTheRewardOnce) {
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.name);
        MoneyScene scene(SavedData{{{"PLAYERLEVEL", c.level}, {"PLAYERXP", c.xp}, {"PLAYERCOIN", 1000}}, {}});
        LevelUpScript& screen = scene.levelUp();
        platform::GameObject& badge = *screen.levelTween;

        MainApp::instance->FirePlayerXPUpdateEvent(c.gain);
        EXPECT_TRUE(scene.levelUpParts.root->activeSelf());
        EXPECT_EQ(screen.levelText->text, c.badgeBefore);
        // The level-up is stored before anything is collected.
        EXPECT_EQ(scene.stored("PLAYERLEVEL"), c.level + 1);
        EXPECT_EQ(scene.stored("PLAYERXP"), 0);

        scene.run(0.55f);
        EXPECT_FALSE(badge.activeSelf());  // the completed level has left
        scene.run(0.1f);
        EXPECT_TRUE(badge.activeSelf());
        EXPECT_EQ(screen.levelText->text, c.badgeAfter);
        EXPECT_LT(badge.anchoredPosition().x, -100.0f);  // coming in from the left
        scene.run(0.6f);
        EXPECT_FLOAT_EQ(badge.anchoredPosition().x, 0.0f);
        EXPECT_EQ(scene.homeHud().playerLevel->text, c.badgeAfter);
        EXPECT_EQ(scene.tableHud().playerLevel->text, c.badgeAfter);
        EXPECT_EQ(scene.profile().playerLevel->text, c.badgeAfter);
        EXPECT_EQ(scene.homeHud().playerXPProgress->fillAmount(), 0.0f);

        ASSERT_TRUE(scene.levelUpParts.collectButton->press());
        EXPECT_FALSE(screen.collectButton->interactable);
        EXPECT_EQ(screen.buttonText->color, GameGlobal::voilet);
        EXPECT_FALSE(scene.levelUpParts.collectButton->press());
        screen.onCollectButtonClick();  // past the button: still paid once
        scene.run(2.0f);
        EXPECT_EQ(scene.stored("PLAYERCOIN"), 1200);
        EXPECT_EQ(scene.stored("PLAYERXP"), 30);
        EXPECT_EQ(scene.stored("PLAYERLEVEL"), c.level + 1);  // 30 alone never levels up again
        EXPECT_EQ(scene.homeHud().playerCoins->text, "1200");
        EXPECT_EQ(std::stoi(scene.homeHud().playerCoins->text), 1200);
        EXPECT_EQ(scene.tableHud().playerCoins->text, "1200");
        // The bar stops within one frame's step past its target.
        EXPECT_GE(screen.progressbar->fillAmount(), c.barAfterReward);
        EXPECT_LT(screen.progressbar->fillAmount(), c.barAfterReward + 0.02f);
        EXPECT_EQ(scene.soundCount("CoinSound"), 1);
        EXPECT_EQ(scene.soundCount("MissionSound"), 2);

        // Closed, the next level-up finds the collect button ready again.
        ASSERT_TRUE(scene.levelUpParts.closeButton->press());
        scene.run(1.05f);
        EXPECT_FALSE(scene.levelUpParts.root->activeSelf());
        EXPECT_TRUE(screen.collectButton->interactable);
        EXPECT_EQ(screen.buttonText->color, kWhite);
    }
}

TEST(LevelUpScreen, ClosingWithoutCollectingKeepsTheLevelAndForfeitsTheReward) {
    MoneyScene scene(SavedData{{{"PLAYERLEVEL", 2}, {"PLAYERXP", 95}, {"PLAYERCOIN", 500}}, {}});
    MainApp::instance->FirePlayerXPUpdateEvent(10);
    scene.run(0.6f);
    ASSERT_TRUE(scene.levelUpParts.closeButton->press());
    scene.run(1.5f);
    EXPECT_FALSE(scene.levelUpParts.root->activeSelf());
    EXPECT_EQ(scene.stored("PLAYERLEVEL"), 3);
    EXPECT_EQ(scene.stored("PLAYERXP"), 0);
    EXPECT_EQ(scene.stored("PLAYERCOIN"), 500);
}

}  // namespace
}  // namespace cardova
