// A draw that finds the pool empty never leaves the table without its
// controls: the hand is called off, its stakes come back, and the next deal
// plays a fresh deck.
#include "../platform/EngineFixture.h"
#include "TableFixture.h"
#include "player/UserStatsManager.h"

namespace cardova::testing {
namespace {

struct EmptyCase {
    const char* name;
    std::vector<std::string> deck;
    std::vector<std::string> before;  // presses at the player's turn before the pool empties
    const char* last;                 // the press whose draw finds no card; none: the deal itself
    int stakesTaken;                  // bets on the table when the draw fails
};

std::ostream& operator<<(std::ostream& o, const EmptyCase& c) { return o << c.name; }

const EmptyCase kCases[] = {
    {"AtTheDeal", {}, {}, nullptr, 1},
    {"AtAHit", {"TEN", "TEN", "FIVE", "SEVEN"}, {}, "HitButton", 1},
    {"AtTheDealersDraw", {"TEN", "TEN", "EIGHT", "SIX"}, {}, "StandButton", 1},
    {"AtTheDoubleDown", {"FIVE", "TEN", "SIX", "SEVEN"}, {}, "DoubleDownButton", 2},
    {"AtTheSplit", {"EIGHT", "TEN", "EIGHT", "SEVEN"}, {}, "SplitButton", 2},
    {"AtTheRightHandsCard", {"EIGHT", "TEN", "EIGHT", "SEVEN", "TEN"}, {"SplitButton"}, "StandButton", 2},
};

class EmptyDrawPool : public TableFixture, public ::testing::WithParamInterface<EmptyCase> {
protected:
    void emptyThePool() {
        platform::GameObject* pool = table->randomCardPool.get();
        const auto cards = pool->children();
        pool->detachChildren();
        for (const auto& c : cards) platform::GameObject::destroy(*c);
    }
    enginetest::LogCapture log;
};

TEST_P(EmptyDrawPool, CallsTheHandOffReturnsTheStakesAndBringsTheControlsBack) {
    const EmptyCase& c = GetParam();
    const int coins = stored(GameGlobal::PLAYERCOIN);
    const int bet = betting->currentBet;
    ASSERT_GT(bet, 0);
    stack.assign(c.deck.begin(), c.deck.end());
    if (!c.last) emptyThePool();
    ASSERT_TRUE(press("DealButton"));
    ASSERT_NO_FATAL_FAILURE(pressInTurn(c.before));
    if (c.last) {
        ASSERT_TRUE(waitForTurn());
        step(0.1f);
        emptyThePool();
        ASSERT_TRUE(press(c.last)) << c.last;
    }
    step(3);

    EXPECT_EQ(table->phase(), TablePhase::Idle);
    EXPECT_FLOAT_EQ(find("DealButton")->anchoredPosition().x, 345);
    EXPECT_FLOAT_EQ(find("HitButton")->anchoredPosition().x, 645);
    EXPECT_FLOAT_EQ(find("StandButton")->anchoredPosition().x, 645);
    EXPECT_FLOAT_EQ(find("SurrenderButton")->anchoredPosition().x, -700);
    for (const char* on : {"BackButton", "PlusBetButton", "MinusBetButton", "DealButton"}) EXPECT_TRUE(shown(on)) << on;
    for (const char* off : {"DoubleDownButton", "SplitButton", "ActiveHandMark"}) EXPECT_FALSE(shown(off)) << off;
    EXPECT_TRUE(find("Bet2XButton")->get<platform::Button>()->interactable);
    EXPECT_EQ(stored(GameGlobal::PLAYERCOIN), coins) << c.stakesTaken << " stake(s) returned";
    EXPECT_EQ(std::stoi(betting->gamePlayHud->playerCoins->text), coins);
    EXPECT_TRUE(log.hasError("draw pool")) << "the call-off is on the log";

    // The next deal builds a new deck and plays.
    stack.assign({"NINE", "TEN", "FOUR", "SEVEN"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(table->playerScore_, 13);
    EXPECT_EQ(stored(GameGlobal::PLAYERCOIN), coins - betting->currentBet);
}

INSTANTIATE_TEST_SUITE_P(Table, EmptyDrawPool, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cardova::testing
