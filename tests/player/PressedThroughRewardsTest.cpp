// The rewards a quick player presses through, each as it was met: the coin
// label on view must count only upwards once the reward is paid and come to
// rest on the saved balance, and no token may be left on the screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "player/GameGlobal.h"
#include "player/MissionsScreen.h"
#include "support/GameRun.h"
#include "support/SavedFigures.h"

namespace cardova {
namespace {

using testing::GameRun;
using testing::RunStart;
using testing::phone;

struct Step {
    enum Kind { Press, WaitFor, Wait, Turn } kind;
    std::string name;
    float seconds = 0;
};
Step press(const std::string& n) { return {Step::Press, n}; }
Step waitFor(const std::string& n) { return {Step::WaitFor, n}; }
Step wait(float s) { return {Step::Wait, "", s}; }
const Step kTurn{Step::Turn, ""};

// A won hand at the table that reaches the next level: the stake of 20 comes back with 10 won,
// and the level pays 200.
const std::vector<Step> kWinningHand = {press("PlayButton"), waitFor("DealButton"), press("DealButton"),
                                        kTurn, press("StandButton"),
                                        waitFor("LevelUpCollectButton")};
const std::vector<Step> kMissionCollect = {press("MissionButton"), waitFor("CollectMission1"),
                                           press("CollectMission1")};

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Row {
    const char* name;
    std::vector<Step> steps;  // after them the label on view is watched
    int savedAfter;           // the balance the rewards leave
    bool reopenMissions;      // look at the missions screen once more
};

TEST(PressedThroughRewards, TheCoinsOnViewCountUpToTheSavedBalanceAndNoTokenStays) {
    const Row rows[] = {
        // COLLECT while the hand's payout still counts up.
        {"LevelUpEarlyCollect", kWinningHand + std::vector<Step>{wait(0.1f), press("LevelUpCollectButton")},
         2000 - 20 + 30 + 200, false},
        // CLOSE just after COLLECT, then home.
        {"LevelUpQuickClose",
         kWinningHand + std::vector<Step>{wait(0.6f), press("LevelUpCollectButton"), wait(0.15f), press("CloseButton"),
                                          waitFor("BackButton"), press("BackButton")},
         2000 - 20 + 30 + 200, false},
        // CONTINUE while the mission's reward counts up.
        {"MissionsQuickContinue", kMissionCollect + std::vector<Step>{wait(0.4f), press("ContinueButton")}, 2000 + 100,
         true},
        // Nothing pressed: the label waits, then counts up once.
        {"MissionCollect", kMissionCollect, 2000 + 100, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunStart start;
        start.seed = 7;
        start.saved = {{GameGlobal::PLAYERCOIN, 2000},
                       {GameGlobal::PLAYERLEVEL, 1},
                       {GameGlobal::PLAYERXP, GameGlobal::requiredXP(1) - GameGlobal::xpGivenOnWin},
                       {GameGlobal::MISSION_1, 10},
                       {GameGlobal::MISSION_REQRD_1, 10}};
        GameRun run(phone(start));
        run.deck().cards = {"TEN", "TEN", "TEN", "SEVEN"};  // 20 against 17
        run.run(0.2f);
        for (const Step& s : row.steps) {
            switch (s.kind) {
                case Step::Press: ASSERT_TRUE(run.tap(s.name)) << s.name << "\n" << run.dump(); break;
                case Step::WaitFor: ASSERT_TRUE(run.waitFor(s.name)) << s.name << "\n" << run.dump(); break;
                case Step::Wait: run.run(s.seconds); break;
                case Step::Turn: ASSERT_TRUE(run.waitForTurn()) << run.dump(); break;
            }
        }
        std::vector<int> seen{std::stoi(testing::coinsOnView(run))};
        for (int f = 0; f < 6 * 60; ++f) {
            run.step();
            const int now = std::stoi(testing::coinsOnView(run));
            if (now != seen.back()) seen.push_back(now);
        }
        EXPECT_EQ(run.stored(GameGlobal::PLAYERCOIN), row.savedAfter);
        EXPECT_EQ(seen.back(), row.savedAfter);
        for (std::size_t i = 1; i < seen.size(); ++i)
            EXPECT_GT(seen[i], seen[i - 1]) << "the label went from " << seen[i - 1] << " to " << seen[i];
        for (const std::string& w : testing::disagreements(run)) ADD_FAILURE() << w;
        if (row.reopenMissions) {
            ASSERT_TRUE(run.tap("MissionButton"));
            run.run(1.0f);
            for (const auto& badge : run.engine().findObjectOfType<MissionsScreen>(true)->coinRewardAnim)
                EXPECT_FALSE(badge->activeInHierarchy()) << badge->name() << " is still on the missions screen";
        }
    }
}

}  // namespace
}  // namespace cardova
