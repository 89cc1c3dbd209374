// Soft totals: while an ace still counts 11 and the hand is in play its label
// shows both counts; a finished hand, the dealer and the switched-off setting
// show the one total.
#include "TableFixture.h"
#include "table/TableOptions.h"
#include "table/TotalText.h"

namespace cardova::testing {
namespace {

TEST(TotalText, BothCountsOnlyForASoftTotalBelow21InPlay) {
    struct Case {
        int total, softAces;
        bool both;
        const char* text;
    };
    for (const Case c : {Case{17, 1, true, "7/17"}, Case{11, 1, true, "1/11"}, Case{12, 1, true, "2/12"},
                         Case{20, 2, true, "10/20"}, Case{21, 1, true, "21"}, Case{17, 0, true, "17"},
                         Case{17, 1, false, "17"}, Case{26, 0, true, "26"}})
        EXPECT_EQ(totalText(c.total, c.softAces, c.both), c.text) << c.total << " with " << c.softAces;
}

// One step of a hand and what the totals say once it has played out.
struct Step {
    const char* action;  // "deal", a button, or "soft off" / "soft on" for the setting
    const char* player;  // the unsplit total, or "left | right" once split
    const char* dealer;
};

struct SoftCase {
    const char* name;
    std::vector<std::string> deck;
    std::vector<Step> steps;
};

std::ostream& operator<<(std::ostream& o, const SoftCase& c) { return o << c.name; }

const SoftCase kSoftHands[] = {
    {"AceSixHitsToHard13", {"ACE", "NINE", "SIX", "SEVEN", "SIX", "TEN"},
     {{"deal", "7/17", "9"}, {"HitButton", "13", "9"}, {"StandButton", "13", "26"}}},
    {"AceSixStands", {"ACE", "NINE", "SIX", "EIGHT"}, {{"deal", "7/17", "9"}, {"StandButton", "17", "17"}}},
    {"AceSixSwitchedOff", {"ACE", "NINE", "SIX", "EIGHT"},
     {{"soft off", "", ""}, {"deal", "17", "9"}, {"StandButton", "17", "17"}}},
    {"SwitchedOffAndOnMidHand", {"ACE", "NINE", "SIX", "EIGHT"},
     {{"deal", "7/17", "9"}, {"soft off", "17", "9"}, {"soft on", "7/17", "9"}, {"StandButton", "17", "17"}}},
    {"SoftHitStaysSoftUntilTheAceCountsOne", {"ACE", "NINE", "TWO", "EIGHT", "THREE", "TEN"},
     {{"deal", "3/13", "9"}, {"HitButton", "6/16", "9"}, {"HitButton", "16", "9"}, {"StandButton", "16", "17"}}},
    {"NaturalShowsOne21", {"ACE", "NINE", "KING", "EIGHT"}, {{"deal", "21", "17"}}},
    {"HitToSoft21ShowsOne21", {"ACE", "TEN", "FIVE", "EIGHT", "FIVE"}, {{"deal", "6/16", "10"}, {"HitButton", "21", "18"}}},
    {"DoubleDownOnSoftHand", {"ACE", "NINE", "SIX", "EIGHT", "TWO", "THREE"},
     {{"deal", "7/17", "9"}, {"DoubleDownButton", "19", "20"}}},
    {"SurrenderShowsOneTotal", {"ACE", "NINE", "SIX", "TEN"}, {{"deal", "7/17", "9"}, {"SurrenderButton", "17", "9"}}},
    {"DealerAceUpShowsOneTotal", {"TEN", "ACE", "SIX", "SIX"}, {{"deal", "16", "11"}, {"StandButton", "16", "17"}}},
    {"SplitAces", {"ACE", "NINE", "ACE", "EIGHT", "FIVE", "SIX"},
     {{"deal", "2/12", "9"},
      {"SplitButton", "6/16 | 1/11", "9"},
      {"StandButton", "16 | 7/17", "9"},
      {"StandButton", "16 | 17", "17"}}},
};

class SoftTotals : public TableFixture, public ::testing::WithParamInterface<SoftCase> {
protected:
    std::string playerTotals() const {
        if (shown("PlayerScore")) return label("PlayerScore");
        return label("PlayerScoreSplit1") + " | " + label("PlayerScoreSplit2");
    }
    // Lets what the action started play out: to the player's next decision or the end.
    void settle() {
        for (int f = 0; f < 600; ++f) {
            if ((table->phase() == TablePhase::Idle && table->cardsAtRest()) || table->canTakePlayerAction()) break;
            engine->frame(kFrame);
        }
    }
};

TEST_P(SoftTotals, ShowBothCountsOnlyWhileTheHandIsInPlay) {
    const SoftCase& c = GetParam();
    stack.assign(c.deck.begin(), c.deck.end());
    strictDeck = true;
    for (const Step& s : c.steps) {
        const std::string action = s.action;
        if (action == "soft off" || action == "soft on") {
            TableOptions::setSoftTotals(action == "soft on");
            if (*s.player == '\0') continue;  // before any deal: nothing in view
        } else {
            ASSERT_TRUE(press(action == "deal" ? "DealButton" : action)) << action;
            if (action == "SplitButton") step(0.5f);  // the left hand's second card arrives 0.4 s after the split
            settle();
        }
        EXPECT_EQ(playerTotals(), s.player) << "after " << action;
        EXPECT_EQ(label("DealerScore"), s.dealer) << "after " << action;
    }
    ASSERT_TRUE(waitForIdle());
}

INSTANTIATE_TEST_SUITE_P(Table, SoftTotals, ::testing::ValuesIn(kSoftHands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableFixture, SoftTotalsAreOnUntilSwitchedOffAndTheChoiceIsSaved) {
    EXPECT_TRUE(TableOptions::softTotals());
    EXPECT_FALSE(engine->prefs().hasKey(TableOptions::SOFTTOTALS));
    TableOptions::setSoftTotals(false);
    EXPECT_FALSE(TableOptions::softTotals());
    EXPECT_EQ(stored(TableOptions::SOFTTOTALS), 0);
    TableOptions::setSoftTotals(true);
    EXPECT_EQ(stored(TableOptions::SOFTTOTALS), 1);
}

}  // namespace
}  // namespace cardova::testing
