#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/GameObject.h"
#include "platform/StoreFiles.h"
#include "platform/prefs/SqlitePreferenceStore.h"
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

enum class Answer { Collect, Close };

struct KilledCase {
    const char* name;
    Answer answer;
    int coinsAfter, xpAfter;
};

// The level-up and the reward it owes are saved together; a kill with the
// popup open leaves both, and the next start offers the popup again once home
// shows. Whatever the player answers is final: the popup never comes back.
TEST(LevelUpScreen, ARewardLeftOpenByAKillIsOfferedAgainAtTheNextStartUntilAnswered) {
    const KilledCase cases[] = {
        {"Collect", Answer::Collect, 1200, 30},
        {"Close", Answer::Close, 1000, 0},
    };
    for (const KilledCase& c : cases) {
        SCOPED_TRACE(c.name);
        storetest::ScratchFolder folder;
        const auto file = folder / "cardova.db";
        storetest::writeRawStore(file, {{"PLAYERLEVEL", "int", "1"}, {"PLAYERXP", "int", "45"},
                                        {"PLAYERCOIN", "int", "1000"}});
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            MoneyScene scene(platform::SqlitePreferenceStore::open(file));
            MainApp::instance->FirePlayerXPUpdateEvent(10);
            scene.run(0.3f);  // the popup is still growing
            if (!scene.levelUpParts.root->activeSelf()) ::_exit(2);
            ::raise(SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended otherwise: " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

        {
            MoneyScene scene(platform::SqlitePreferenceStore::open(file));
            ASSERT_TRUE(scene.levelUpParts.root->activeSelf()) << "the reward was not offered again";
            scene.run(0.6f);
            EXPECT_EQ(scene.levelUp().levelText->text, "2");
            EXPECT_EQ(scene.homeHud().playerLevel->text, "2");
            EXPECT_EQ(scene.stored("PLAYERXP"), 0);  // no second level-up
            const auto& button = c.answer == Answer::Collect ? scene.levelUpParts.collectButton
                                                            : scene.levelUpParts.closeButton;
            ASSERT_TRUE(button->press());
            scene.run(2.0f);
            EXPECT_EQ(scene.homeHud().playerCoins->text, std::to_string(c.coinsAfter));
        }
        auto saved = storetest::readRawStore(file);
        EXPECT_EQ(saved["PLAYERLEVEL"], "2");
        EXPECT_EQ(saved["PLAYERCOIN"], std::to_string(c.coinsAfter));
        EXPECT_EQ(saved["PLAYERXP"], std::to_string(c.xpAfter));

        MoneyScene again(platform::SqlitePreferenceStore::open(file));
        again.run(1.0f);
        EXPECT_FALSE(again.levelUpParts.root->activeSelf()) << "an answered reward came back";
        EXPECT_EQ(again.stored("PLAYERCOIN"), c.coinsAfter);
    }
}

}  // namespace
}  // namespace cardova
