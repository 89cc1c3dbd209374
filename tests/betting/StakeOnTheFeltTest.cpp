// The stake on the felt: chips of the ladder's values with the amount beside
// them, one stack per hand, growing with 2X and a double down; settled chips
// go to the player on a win and to the dealer on a loss.
#include <gmock/gmock.h>

#include <cmath>

#include "app/ScreenDump.h"
#include "betting/BetSpot.h"
#include "betting/Chips.h"
#include "table/TableFixture.h"

namespace cardova::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(Chips, TheFewestChipsOfTheLaddersValues) {
    const std::vector<int> ladder{20, 30, 50, 50, 100, 250, 500};
    struct Case {
        int amount;
        std::vector<int> chips;
    };
    const Case cases[] = {
        {20, {20}},          {30, {30}},           {40, {20, 20}},       {60, {30, 30}},
        {80, {50, 30}},      {1000, {500, 500}},   {2000, {500, 500, 500, 500}},
        {45, {20, 20}},      // cut to the coins left: the most the chips can make below it
        {10, {}},            {0, {}},              {-20, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(chipsFor(c.amount, ladder), c.chips) << c.amount;
    int sum = 0;
    for (int v : chipsFor(12340, ladder)) sum += v;
    EXPECT_EQ(sum, 12340) << "a large stake still adds up";
}

class StakeOnTheFelt : public TableFixture {
protected:
    BetSpot& spot() { return *engine->findObjectOfType<BetSpot>(); }
    std::string dump() const { return app::dumpScreen(engine->scene()); }
    platform::Vec3 at(const std::string& name) const { return find(name)->position(); }
    static float distance(platform::Vec3 a, platform::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    int stacksShown() const { return shown("Stake0") + shown("Stake1") + shown("Stake2"); }
};

TEST_F(StakeOnTheFelt, GrowsWithTwoXAndADoubleDownAndGoesToThePlayerOnAWin) {
    EXPECT_EQ(spot().chipsShown(0), (std::vector<int>{20}));
    EXPECT_THAT(dump(), HasSubstr("label \"BET 20\"\n"));
    ASSERT_TRUE(press("Bet2XButton"));
    step(0.1f);
    EXPECT_EQ(spot().chipsShown(0), (std::vector<int>{20, 20}));
    EXPECT_THAT(dump(), HasSubstr("label \"BET 40\"\n"));

    // 11 against a 6: double down to 21, the dealer busts.
    stack.assign({"SIX", "SIX", "FIVE", "TEN", "TEN", "TEN"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(stacksShown(), 1);
    ASSERT_TRUE(press("DoubleDownButton"));
    step(0.1f);
    EXPECT_EQ(spot().chipsShown(0), (std::vector<int>{50, 30}));
    EXPECT_THAT(dump(), HasSubstr("label \"BET 80\"\n"));

    for (int f = 0; f < 600 && table->phase() != TablePhase::Idle; ++f) engine->frame(kFrame);
    ASSERT_TRUE(shown("Win"));
    const float start = distance(at("Stake0"), spot().toPlayer->position());
    step(0.3f);
    const float midway = distance(at("Stake0"), spot().toPlayer->position());
    EXPECT_LT(midway, start * 0.8f) << "the chips go to the player's coins";
    EXPECT_THAT(dump(), Not(HasSubstr("label \"BET 80\"\n"))) << "no amount rides along";
    step(0.5f);
    // Back at the spot as the next bet, which the double down left at 80.
    EXPECT_THAT(dump(), HasSubstr("label \"BET 80\"\n"));
    EXPECT_EQ(label("CurrentBetAmount"), "80");
}

TEST_F(StakeOnTheFelt, ALostHandsChipsGoToTheDealerAndEachSplitHandShowsItsOwnStake) {
    struct Case {
        const char* name;
        std::vector<std::string> deck, presses;
        int stacks;  // in the player's turn
        const char* badge;  // the loss, which the chips follow
    };
    const Case cases[] = {
        {"lost", {"TEN", "TEN", "SEVEN", "NINE"}, {"StandButton"}, 1, "Lost"},
        {"split, both lost", {"EIGHT", "TEN", "EIGHT", "NINE", "TEN", "TEN"}, {"SplitButton", "StandButton", "StandButton"}, 2, "Lost2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(dealAfresh(c.deck));
        ASSERT_NO_FATAL_FAILURE(playTurns(c.presses));
        // Settled, and the result in view once the hole card is face up.
        for (int f = 0; f < 600 && !(table->phase() == TablePhase::Idle && shown(c.badge)); ++f) engine->frame(kFrame);
        ASSERT_EQ(table->phase(), TablePhase::Idle);
        ASSERT_TRUE(shown(c.badge));
        if (c.stacks == 2) {
            EXPECT_FALSE(shown("Stake0"));
            EXPECT_EQ(spot().chipsShown(1), (std::vector<int>{20}));
            EXPECT_EQ(spot().chipsShown(2), (std::vector<int>{20}));
        }
        EXPECT_EQ(stacksShown(), c.stacks);
        std::vector<float> before;
        for (const char* s : {"Stake0", "Stake1", "Stake2"})
            if (shown(s)) before.push_back(distance(at(s), spot().toDealer->position()));
        step(0.3f);
        std::size_t i = 0;
        for (const char* s : {"Stake0", "Stake1", "Stake2"})
            if (shown(s)) {
                EXPECT_LT(distance(at(s), spot().toDealer->position()), before[i++] * 0.8f) << s << " goes to the dealer";
            }
        step(0.5f);
        EXPECT_EQ(stacksShown(), 1) << "the next bet lies on the one spot";
    }
}

}  // namespace
}  // namespace cardova::testing
