/*
 * Follows mission progress from the saved counts, or from a win reported through MainApp, to the
 * bars, collect buttons and home alert, and from a pressed button to the coins. A press changes
 * the stored balance and count at once, while the bar, the flying badge and the HUD text are
 * checked after scene.run has let time pass. Keys count from 1 but the screen's arrays from 0, so
 * MISSION_2 belongs to index 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "player/GameGlobal.h"
#include "player/MainApp.h"
#include "player/MissionsScreen.h"
#include "player/MoneyScene.h"
#include "player/UserStatsManager.h"
#include "screens/HomeScreen.h"

namespace cardova {
namespace {

using moneytest::MoneyScene;
using moneytest::SavedData;

const platform::Color kWhite{255, 255, 255, 255};

// Keeps references into the scene, so the scene must be declared first and outlive it.
// Constructing it opens nothing, which lets a test read the alert before the screen is shown.
struct Missions {
    explicit Missions(MoneyScene& s) : scene(s), screen(*s.missionsParts.missions) {}
    void open() {
        scene.home.home->onMissionClick();
        scene.run(0.6f);
    }
    bool on(int i) const { return screen.collectButtons[i]->interactable; }
    float bar(int i) const { return screen.missionSlider[i]->fillAmount(); }
    bool alert() const { return scene.home.home->missionAlert->activeSelf(); }
    MoneyScene& scene;
    MissionsScreen& screen;
};

TEST(MissionsScreen, FirstRunCreatesTheGoalsAndLeavesEveryButtonOff) {
    MoneyScene scene;
    Missions m(scene);
    // The goals are already stored at this point, before the screen has been opened.
    EXPECT_EQ(scene.stored("MISSION_REQRD_1"), 10);
    EXPECT_EQ(scene.stored("MISSION_REQRD_2"), 20);
    EXPECT_EQ(scene.stored("MISSION_REQRD_3"), 20);
    m.open();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(scene.stored("MISSION_" + std::to_string(i + 1)), 0);
        EXPECT_FALSE(m.on(i));
        EXPECT_EQ(m.screen.buttonText[i]->color, GameGlobal::voilet);
        EXPECT_EQ(m.bar(i), 0.0f);
    }
    EXPECT_EQ(m.screen.progressText[1]->text, "0/20");
    EXPECT_FALSE(m.alert());
}

TEST(MissionsScreen, AWinCompletesMissionOneAndCollectingPaysAndStartsAgain) {
    // One short of the goal of 10, so a single reported win completes the mission.
    MoneyScene scene(SavedData{{{"MISSION_1", 9}, {"PLAYERCOIN", 1000}}, {}});
    Missions m(scene);
    EXPECT_FALSE(m.alert());
    MainApp::updateMissionData(MissionType::WIN);
    EXPECT_TRUE(m.alert());
    m.open();
    EXPECT_EQ(m.bar(0), 1.0f);
    EXPECT_TRUE(m.on(0));
    EXPECT_EQ(m.screen.buttonText[0]->color, kWhite);
    EXPECT_FALSE(m.on(1));

    // Counted from here so that a click sound played while opening the screen does not upset the
    // sum.
    const int clicks = scene.soundCount("ButtonSound");
    ASSERT_TRUE(scene.missionsParts.collectButtons[0]->press());
    // No frame has run since the press: the payment and the reset must not wait for the animation,
    // or leaving midway could lose the reward or leave it to be collected twice.
    EXPECT_EQ(scene.stored("PLAYERCOIN"), 1100);
    EXPECT_EQ(scene.stored("MISSION_1"), 0);
    EXPECT_EQ(scene.soundCount("ButtonSound"), clicks + 1);
    EXPECT_EQ(scene.soundCount("LevelUpSound"), 1);
    EXPECT_FALSE(m.on(0));
    EXPECT_FALSE(scene.missionsParts.collectButtons[0]->press());
    EXPECT_TRUE(m.screen.coinRewardAnim[0]->activeSelf());
    scene.run(2.0f);
    EXPECT_EQ(m.bar(0), 0.0f);  // ran down to empty
    EXPECT_FALSE(m.screen.coinRewardAnim[0]->activeSelf());
    EXPECT_EQ(scene.homeHud().playerCoins->text, "1100");
    EXPECT_EQ(std::stoi(scene.homeHud().playerCoins->text), 1100);
    EXPECT_EQ(scene.soundCount("CoinSound"), 1);
}

TEST(MissionsScreen, ProgressPastTheGoalPaysTheRewardOnceAndIsLost) {
    MoneyScene scene(SavedData{{{"MISSION_2", 23}, {"PLAYERCOIN", 1000}}, {}});
    Missions m(scene);
    EXPECT_TRUE(m.alert());
    m.open();
    EXPECT_EQ(m.bar(1), 1.0f);  // 23 of 20 shows full
    EXPECT_EQ(m.screen.progressText[1]->text, "20/20");
    ASSERT_TRUE(scene.missionsParts.collectButtons[1]->press());
    scene.run(2.0f);
    EXPECT_EQ(scene.stored("PLAYERCOIN"), 1200);
    // The 3 beyond the goal are not carried into the next round.
    EXPECT_EQ(scene.stored("MISSION_2"), 0);
    EXPECT_EQ(GameGlobal::mission_2, 0);
}

TEST(MissionsScreen, EachCollectionFliesItsBadgeFromItsRestingPlace) {
    MoneyScene scene(SavedData{{{"MISSION_3", 20}}, {}});
    Missions m(scene);
    m.open();
    platform::GameObject& badge = *m.screen.coinRewardAnim[2];
    // Taken before the first flight and used for both rounds, so a badge that came to rest a
    // little off its place would fail here instead of drifting further with each collection.
    const platform::Vec3 home = badge.localPosition();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The first collection set the count back to 0, which turns the button off. Writing the
        // store directly tells the screen nothing, so FillMissionData has to run before the next
        // press.
        scene.engine().prefs().setInt("MISSION_3", 20);
        m.screen.FillMissionData();
        ASSERT_TRUE(scene.missionsParts.collectButtons[2]->press());
        scene.run(0.3f);
        EXPECT_TRUE(badge.activeSelf());
        EXPECT_GT(badge.localPosition().y, home.y + 100.0f);  // on its way up to the coins
        scene.run(1.0f);
        EXPECT_FALSE(badge.activeSelf());
        EXPECT_EQ(badge.localPosition(), home);
    }
}

TEST(MissionsScreen, ClosingHidesTheHomeAlertUntilTheNextReport) {
    MoneyScene scene(SavedData{{{"MISSION_3", 20}}, {}});
    Missions m(scene);
    m.open();
    ASSERT_TRUE(m.alert());
    const int clicks = scene.soundCount("ButtonSound");
    ASSERT_TRUE(scene.missionsParts.continueButton->press());
    // This single press plays the sound twice, unlike a collect button, which adds one.
    EXPECT_EQ(scene.soundCount("ButtonSound"), clicks + 2);
    scene.run(0.3f);
    // The alert outlasts the press: it is still on after 0.3 seconds and gone by 0.5, when the
    // screen is hidden too.
    EXPECT_TRUE(m.alert());
    scene.run(0.2f);
    EXPECT_FALSE(m.alert());
    EXPECT_FALSE(scene.missionsParts.root->activeSelf());
    EXPECT_EQ(scene.stored("MISSION_3"), 20);  // still there to collect

    // The win is not what fills a goal here: mission three still stands at 20 of 20, and the
    // report makes the alert show it again.
    MainApp::updateMissionData(MissionType::WIN);
    EXPECT_TRUE(m.alert());
}

TEST(MissionsScreen, ADamagedGoalIsPutBackToItsDefault) {
    // With a goal of 0 there would be nothing valid to divide by, and a count of 3 would already
    // be past it. Put back to 10, the goal gives a bar of 0.3 and keeps the button and the alert
    // off.
    MoneyScene scene(SavedData{{{"MISSION_REQRD_1", 0}, {"MISSION_1", 3}}, {}});
    Missions m(scene);
    EXPECT_EQ(scene.stored("MISSION_REQRD_1"), 10);
    m.open();
    EXPECT_NEAR(m.bar(0), 0.3f, 1e-6f);
    EXPECT_FALSE(m.on(0));
    EXPECT_FALSE(m.alert());
}

}  // namespace
}  // namespace cardova
