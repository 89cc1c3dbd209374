// The hand's net result beside the bet: one figure per hand, what the balance
// really moved by, listed by dump while it shows and gone after its moment.
#include <gmock/gmock.h>

#include "TableFixture.h"
#include "app/ScreenDump.h"
#include "betting/HandResultFigure.h"

namespace cardova::testing {
namespace {

// Checks the net figure shown after a hand, first as formatted text and then on the table. The
// table cases play a stacked deck, wait for the figure to appear, and compare it with the row, the
// screen dump and the real change in the balance. The last two tests cover when an old figure must
// go, and what it shows after a refused split.
TEST(NetResultText, SignedWithTheMinusAndPlusMinusSigns) {
    EXPECT_EQ(netResultText(10), "+10");
    // The sign is U+2212, not the keyboard hyphen, so a figure written with "-" would not match.
    EXPECT_EQ(netResultText(-40), "\u221240");
    EXPECT_EQ(netResultText(0), "\u00b10");
}

struct ResultCase {
    const char* name;
    std::vector<std::string> deck;
    std::vector<std::string> presses;
    const char* figure;  // at a bet of 20
};

std::ostream& operator<<(std::ostream& o, const ResultCase& c) { return o << c.name; }

// Each figure is coins returned less coins staked. Natural gets 40 back for 20, so +20;
// SplitWonLost stakes 40 and gets 30 back, so one figure of 10 lost covers both hands.
const ResultCase kResults[] = {
    {"Win", {"TEN", "TEN", "QUEEN", "NINE"}, {"StandButton"}, "+10"},
    {"Loss", {"TEN", "TEN", "EIGHT", "NINE"}, {"StandButton"}, "\u221220"},
    {"Push", {"TEN", "TEN", "NINE", "NINE"}, {"StandButton"}, "\u00b10"},
    {"Bust", {"TEN", "TEN", "FIVE", "SEVEN", "KING"}, {"HitButton"}, "\u221220"},
    {"Natural", {"ACE", "TEN", "KING", "NINE"}, {}, "+20"},
    {"Surrender", {"TEN", "TEN", "SIX", "SEVEN"}, {"SurrenderButton"}, "\u221210"},
    {"DoubleDownWin", {"FIVE", "TEN", "SIX", "EIGHT", "TEN", "TWO"}, {"DoubleDownButton"}, "+20"},
    {"DoubleDownBust", {"TEN", "TEN", "TWO", "SEVEN", "KING", "THREE"}, {"DoubleDownButton"}, "\u221240"},
    {"SplitWonLost", {"EIGHT", "TEN", "EIGHT", "SEVEN", "TEN", "EIGHT"}, {"SplitButton", "StandButton", "StandButton"},
     "\u221210"},
    {"SplitWonWon", {"EIGHT", "TEN", "EIGHT", "SEVEN", "TEN", "KING"}, {"SplitButton", "StandButton", "StandButton"},
     "+20"},
    {"SplitPushPush", {"EIGHT", "TEN", "EIGHT", "SEVEN", "NINE", "NINE"},
     {"SplitButton", "StandButton", "StandButton"}, "\u00b10"},
};

class HandResult : public TableFixture, public ::testing::WithParamInterface<ResultCase> {
protected:
    std::string dump() const { return app::dumpScreen(engine->scene()); }
    static int occurrences(const std::string& text, const std::string& part) {
        int n = 0;
        // The search resumes one character after each match, so overlapping matches would count
        // too.
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_P(HandResult, ShowsWhatTheBalanceMovedByForAMoment) {
    const ResultCase& c = GetParam();
    ASSERT_EQ(betting->currentBet, 20);
    const int before = stored(GameGlobal::PLAYERCOIN);
    stack.assign(c.deck.begin(), c.deck.end());
    strictDeck = true;
    ASSERT_TRUE(press("DealButton"));
    for (const auto& button : c.presses) {
        ASSERT_FALSE(shown("HandResult")) << "no figure while the hand is played";
        ASSERT_TRUE(waitForTurn()) << "no turn for " << button;
        ASSERT_TRUE(press(button)) << button;
    }
    // The figure comes with the settlement (or the surrender), one for the whole hand.
    for (int f = 0; f < 1200 && !shown("HandResult"); ++f) engine->frame(kFrame);
    // Fails here if the figure never came within the 1200 frames. The loop stops at the first
    // frame that shows it, so the times below run from its appearance.
    ASSERT_TRUE(shown("HandResult"));
    EXPECT_EQ(label("HandResult"), c.figure);
    // The quotes and the newline make the whole label match, so "+10" can't be found inside a
    // longer text.
    const std::string line = std::string("label \"") + c.figure + "\"\n";
    EXPECT_EQ(occurrences(dump(), line), 1) << dump();
    // Against the balance: the figure is the coins the hand really won or lost.
    step(1.5f);
    const int moved = stored(GameGlobal::PLAYERCOIN) - before;
    EXPECT_EQ(netResultText(moved), c.figure);
    EXPECT_TRUE(shown("HandResult")) << "still shown 1.5 s on";
    // This makes 2.5 s in all, so the figure has to go between 1.5 and 2.5 s after it appeared.
    step(1.0f);
    EXPECT_FALSE(shown("HandResult")) << "gone after its moment";
    EXPECT_THAT(dump(), ::testing::Not(::testing::HasSubstr(line)));
}

INSTANTIATE_TEST_SUITE_P(Table, HandResult, ::testing::ValuesIn(kResults),
                         [](const auto& info) { return std::string(info.param.name); });

// The first hand wins 20 against 19 for +10 and the second loses 18 against 19 for 20 down. A
// figure that added them up would show 10 down, so the second check tells the two apart.
TEST_F(TableFixture, HandResultGoesWithTheNextDealOrLeavingTheTable) {
    stack.assign({"TEN", "TEN", "QUEEN", "NINE"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("StandButton"));
    ASSERT_TRUE(waitForIdle());
    step(0.5f);
    ASSERT_TRUE(shown("HandResult"));
    stack.assign({"TEN", "TEN", "EIGHT", "NINE"});
    ASSERT_TRUE(press("DealButton"));
    EXPECT_FALSE(shown("HandResult")) << "a new hand, no old figure";
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("StandButton"));
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(label("HandResult"), "\u221220") << "the new hand's own figure, not a sum";
    step(0.5f);
    ASSERT_TRUE(press("BackButton"));
    step(0.5f);
    ASSERT_TRUE(press("PlayButton"));
    step(0.5f);
    EXPECT_FALSE(shown("HandResult")) << "back at the table, the figure is gone";
}

TEST_F(TableFixture, ARefusedSplitLeavesTheFigureOfOneStake) {
    // The split is refused when coins are short: the hand keeps one stake.
    TearDown();
    // The stake of 20 leaves 10 coins, too few for the second stake a split needs.
    open(30);
    stack.assign({"EIGHT", "TEN", "EIGHT", "NINE"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    // The result is not asserted, because this press is meant to achieve nothing; the flag checked
    // below shows the refusal.
    press("SplitButton");
    step(0.2f);
    EXPECT_FALSE(table->issplitClicked);
    ASSERT_TRUE(press("StandButton"));
    ASSERT_TRUE(waitForIdle());
    // The unsplit 16 loses to 19 and costs one stake; a split wrongly taken would have put 40 at
    // risk.
    EXPECT_EQ(label("HandResult"), "\u221220");
}

}  // namespace
}  // namespace cardova::testing
