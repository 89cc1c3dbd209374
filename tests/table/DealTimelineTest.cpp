// The opening deal as a chain of timed moves, and the totals it shows.
#include "TableFixture.h"

namespace cardova::testing {
namespace {

class DealTimeline : public TableFixture {
protected:
    // Steps to the given time after the press; returns the frames taken.
    void stepTo(float seconds) {
        const int target = static_cast<int>(seconds * 60 + 0.5f);
        for (; frames < target; ++frames) engine->frame(kFrame);
    }
    int frames = 0;
    std::size_t inFlight() const {
        std::size_t n = 0;
        for (const auto& c : table->randomCardPool->children()) n += c->activeSelf();
        return n;
    }
};

TEST_F(DealTimeline, FourCardsLandOnTheirSchedule) {
    stack.assign({"NINE", "SIX", "FIVE", "TEN"});
    ASSERT_TRUE(press("DealButton"));
    EXPECT_EQ(table->initialCardCount, 1);
    EXPECT_EQ(inFlight(), 1u);

    // Each total changes the frame its card lands, not when it leaves the shoe.
    stepTo(0.5f - kFrame);
    EXPECT_TRUE(cardsIn(table->playerCards).empty());
    EXPECT_FALSE(shown("PlayerScore"));
    stepTo(0.5f);
    EXPECT_EQ(cardsIn(table->playerCards), (std::vector<std::string>{"NINE"}));
    EXPECT_EQ(label("PlayerScore"), "9");
    EXPECT_EQ(table->initialCardCount, 2);
    EXPECT_FALSE(shown("DealerScore"));

    stepTo(1.3f - kFrame);
    EXPECT_TRUE(cardsIn(table->dealerCards).empty());
    EXPECT_FALSE(shown("DealerScore"));
    stepTo(1.3f);
    EXPECT_EQ(cardsIn(table->dealerCards), (std::vector<std::string>{"SIX"}));
    EXPECT_EQ(label("DealerScore"), "6");
    EXPECT_EQ(table->initialCardCount, 3);
    EXPECT_EQ(label("PlayerScore"), "9");
    stepTo(1.8f - kFrame);
    EXPECT_EQ(label("PlayerScore"), "9") << "the second card is still on its way";
    EXPECT_FLOAT_EQ(table->playerCards->localPosition().x, -40);  // the hand shifted left

    stepTo(1.8f);
    EXPECT_EQ(label("PlayerScore"), "14");
    EXPECT_EQ(cardsIn(table->playerCards).size(), 2u);
    EXPECT_EQ(table->initialCardCount, 4);
    EXPECT_TRUE(table->hiddenCard->activeSelf()) << "the cover flies with the hole card";
    EXPECT_EQ(table->hiddenCardValue, 10);
    EXPECT_EQ(label("DealerScore"), "6") << "the hole card is not counted yet";
    EXPECT_FALSE(shown("DoubleDownButton"));

    stepTo(2.6f - kFrame);
    EXPECT_EQ(table->phase(), TablePhase::Dealing);
    stepTo(2.6f);
    EXPECT_EQ(cardsIn(table->dealerCards).size(), 2u);
    EXPECT_EQ(table->hiddenCard->parent(), table->dealerCards.get());
    EXPECT_EQ(table->phase(), TablePhase::PlayerTurn);
    EXPECT_TRUE(shown("DoubleDownButton"));
    EXPECT_FALSE(shown("SplitButton"));
    step(0.3f);
    EXPECT_FLOAT_EQ(find("HitButton")->anchoredPosition().x, 345);
    EXPECT_FLOAT_EQ(find("StandButton")->anchoredPosition().x, 345);
    EXPECT_FLOAT_EQ(find("SurrenderButton")->anchoredPosition().x, -300);
    EXPECT_FLOAT_EQ(find("DealButton")->anchoredPosition().x, 645);
    EXPECT_FALSE(shown("BackButton"));
    EXPECT_FALSE(shown("PlusBetButton"));
}

TEST_F(DealTimeline, NaturalShowsItsBadgeAt2AndSettlesAt28) {
    stack.assign({"ACE", "NINE", "KING", "EIGHT"});
    ASSERT_TRUE(press("DealButton"));
    stepTo(1.8f);
    EXPECT_EQ(label("PlayerScore"), "21");
    EXPECT_EQ(table->initialCardCount, 3) << "the hole card waits for the badge";
    stepTo(2.0f - kFrame);
    EXPECT_FALSE(shown("Blackjack"));
    stepTo(2.0f);
    EXPECT_TRUE(shown("Blackjack"));
    EXPECT_EQ(table->initialCardCount, 4);
    stepTo(2.8f - kFrame);
    EXPECT_TRUE(steps.empty());
    stepTo(2.8f);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().kind, StepKind::MatchPlayed);
    EXPECT_EQ(label("DealerScore"), "9") << "the hole card is turning";
    step(0.4f);
    EXPECT_EQ(label("DealerScore"), "17");
    step(0.5f);
    EXPECT_FLOAT_EQ(find("HitButton")->anchoredPosition().x, 645) << "the controls never came";
    EXPECT_FALSE(shown("DoubleDownButton"));
}

// Totals the table shows for the opening cards, by the ace rule.
struct OpeningCase {
    const char* name;
    std::vector<std::string> deck;
    int player, playerSoftAces;
    const char* dealerShown;  // before the reveal
    int holeValue;
    bool splitOffered;
};

class OpeningTotals : public TableFixture, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningTotals, ShowTheUpCardAndHoldTheHoleCard) {
    const auto& c = GetParam();
    stack.assign(c.deck.begin(), c.deck.end());
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(table->playerScore_, c.player);
    EXPECT_EQ(table->playerAcecardCount, c.playerSoftAces);
    EXPECT_EQ(label("DealerScore"), c.dealerShown);
    EXPECT_EQ(table->hiddenCardValue, c.holeValue);
    EXPECT_EQ(shown("SplitButton"), c.splitOffered);
    EXPECT_EQ(shown("DoubleDownButton"), !c.splitOffered) << "no double down with a pair";
}

INSTANTIATE_TEST_SUITE_P(Table, OpeningTotals,
                         ::testing::Values(OpeningCase{"AcePair", {"ACE", "FIVE", "ACE", "NINE"}, 12, 1, "5", 9, true},
                                           OpeningCase{"KingPair", {"KING", "FIVE", "KING", "NINE"}, 20, 0, "5", 9, true},
                                           OpeningCase{"KingQueen", {"KING", "FIVE", "QUEEN", "NINE"}, 20, 0, "5", 9, false},
                                           OpeningCase{"DealerAceAce", {"TEN", "ACE", "SIX", "ACE"}, 16, 0, "11", 1, false},
                                           OpeningCase{"DealerSixAce", {"TEN", "SIX", "FIVE", "ACE"}, 15, 0, "6", 11, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DealTimeline, RevealAddsTheHoleCardOnce) {
    // Dealer A up, A hole: 11 until the reveal, a soft 12 after; it then draws.
    stack.assign({"TEN", "ACE", "EIGHT", "ACE", "FIVE"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(table->dealerAceCardCount, 1);
    ASSERT_TRUE(press("StandButton"));
    // Revealed to 12, the dealer draws at once: 12 + 5 with the ace still soft.
    EXPECT_EQ(table->dealerScore_, 17);
    EXPECT_EQ(table->dealerAceCardCount, 1);
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(cardsIn(table->dealerCards), (std::vector<std::string>{"ACE", "ACE", "FIVE"}));
    EXPECT_EQ(label("DealerScore"), "17");
}

// A hit card and a dealer's drawn card change their total as they land; the
// hole card's count shows once its face is up, before the next card lands.
TEST_F(DealTimeline, HitAndDealerCardsChangeTheirTotalAsTheyLand) {
    struct Landing {
        const char* total;
        std::string before, after;
        float flight;  // from the step that sends the card
    };
    // Player 9+5 hits a 4 (18) and stands; dealer 6 + hole 7 (13) draws a 5.
    stack.assign({"NINE", "SIX", "FIVE", "SEVEN", "FOUR", "FIVE"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("HitButton"));
    const Landing hit{"PlayerScore", "14", "18", 0.5f};
    step(hit.flight - kFrame);
    EXPECT_EQ(label(hit.total), hit.before) << "in flight";
    step(kFrame);
    EXPECT_EQ(label(hit.total), hit.after) << "landed";

    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("StandButton"));
    // The hole card turns over in 0.4 s, the drawn five lands at 0.8 s.
    step(0.4f - kFrame);
    EXPECT_EQ(label("DealerScore"), "6") << "the hole card is still turning";
    step(kFrame);
    EXPECT_EQ(label("DealerScore"), "13") << "face up";
    step(0.8f - 0.4f - kFrame);
    EXPECT_EQ(label("DealerScore"), "13") << "the five is in flight";
    step(kFrame);
    EXPECT_EQ(label("DealerScore"), "18");
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(label("DealerScore"), "18");
}

}  // namespace
}  // namespace cardova::testing
