// Presses that come while a card is in flight or the buttons slide, or that
// belong to another phase of the hand, start nothing.
#include <set>

#include "TableFixture.h"

namespace cardova::testing {
namespace {

// Presses buttons at the wrong moments on a stacked deck, then judges the outcome by the cards,
// scores, phase, coins and reported steps. The first four cards of a stack are the opening deal,
// in turn player, dealer, player, hole; the rest serve hits and dealer draws in the order they are
// asked for. Presses expected to be refused go unasserted, so a loop can press in every frame and
// only the end state counts.
class PressBlocking : public TableFixture {
protected:
    void deal(std::initializer_list<const char*> cards) {
        stack.assign(cards.begin(), cards.end());
        ASSERT_TRUE(press("DealButton"));
        ASSERT_TRUE(waitForTurn());
    }
    int matchesReported() const {
        int n = 0;
        for (const auto& s : steps) n += s.kind == StepKind::MatchPlayed;
        return n;
    }
};

TEST_F(PressBlocking, HitMashedWhileACardFliesDealsOneCardAtATime) {
    deal({"TWO", "TEN", "THREE", "SEVEN", "TWO", "TWO", "THREE", "ACE"});
    // Every frame a hit; a card lands every half second.
    for (int f = 0; f < 75; ++f) {
        press("HitButton");
        engine->frame(kFrame);
    }
    EXPECT_EQ(cardsIn(table->playerCards), (std::vector<std::string>{"TWO", "THREE", "TWO", "TWO"}));
    std::set<std::string> names;
    for (const auto& c : table->playerCards->children()) names.insert(c->name());
    EXPECT_EQ(names.size(), 4u) << "a card was dealt twice";
    // The score runs ahead of the cards: 2, 3, 2 and 2 in the hand make 9, and the THREE still
    // flying already counts, giving 12.
    EXPECT_EQ(table->playerScore_, 12) << "two hits landed, a third on its way";
}

TEST_F(PressBlocking, StandDuringTheDealersDrawsStartsNoSecondDraw) {
    // The player has 17; the dealer has 12 and draws 2 and 3 to reach 14 and 17. The FOUR is left
    // over, so a second draw would show up as an extra card.
    deal({"TEN", "TEN", "SEVEN", "TWO", "TWO", "THREE", "FOUR"});
    ASSERT_TRUE(press("StandButton"));
    for (int f = 0; f < 240; ++f) {
        press("StandButton");
        press("HitButton");
        engine->frame(kFrame);
    }
    EXPECT_EQ(cardsIn(table->dealerCards), (std::vector<std::string>{"TEN", "TWO", "TWO", "THREE"}));
    EXPECT_EQ(table->dealerScore_, 17);
    EXPECT_EQ(matchesReported(), 1);
    EXPECT_EQ(table->playerScore_, 17) << "no hit after the stand";
}

TEST_F(PressBlocking, HitTo21WithTheDealerDrawingLocksTheButtonsStillInView) {
    // Five and six with the KING make 21, which passes the turn to the dealer without a stand; the
    // dealer goes from 12 to 15 to 17.
    deal({"FIVE", "TEN", "SIX", "TWO", "KING", "THREE", "TWO"});
    ASSERT_TRUE(press("HitButton"));
    for (int f = 0; f < 240; ++f) {
        press("StandButton");
        press("HitButton");
        engine->frame(kFrame);
    }
    EXPECT_EQ(matchesReported(), 1);
    EXPECT_EQ(table->dealerScore_, 17);
    EXPECT_EQ(cardsIn(table->playerCards).size(), 3u);
}

TEST_F(PressBlocking, ButtonsSlidingInTakeNoPressUntilTheyRest) {
    stack.assign({"TEN", "TEN", "SIX", "SEVEN"});
    ASSERT_TRUE(press("DealButton"));
    while (table->phase() != TablePhase::PlayerTurn) engine->frame(kFrame);
    // The phase already says PlayerTurn here, so it is the sliding buttons alone that must refuse
    // this press.
    press("StandButton");
    EXPECT_TRUE(steps.empty());
    step(0.3f);
    ASSERT_TRUE(press("StandButton"));
    EXPECT_EQ(matchesReported(), 1);
}

TEST_F(PressBlocking, DealAndBetButtonsDoNothingDuringAHand) {
    const int coins = stored(GameGlobal::PLAYERCOIN);
    deal({"TEN", "TEN", "SIX", "SEVEN"});
    press("DealButton");
    press("Bet2XButton");
    EXPECT_EQ(table->initialCardCount, 5);
    EXPECT_EQ(betting->currentBet, 20);
    EXPECT_EQ(stored(GameGlobal::PLAYERCOIN), coins - 20) << "one stake only";
    ASSERT_TRUE(press("StandButton"));
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(press("Bet2XButton")) << "between hands the bet can double again";
    EXPECT_EQ(betting->currentBet, 40);
}

TEST_F(PressBlocking, SurrenderIsAFirstDecisionOnly) {
    deal({"TWO", "TEN", "THREE", "SEVEN", "FOUR"});
    ASSERT_TRUE(press("HitButton"));
    // Lets the FOUR land first, so the refusal comes from the hand having three cards and not from
    // a card in flight.
    step(0.6f);
    press("SurrenderButton");
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(table->phase(), TablePhase::PlayerTurn);
}

TEST_F(PressBlocking, SplitHandsCannotSurrender) {
    deal({"EIGHT", "TEN", "EIGHT", "SEVEN", "TEN", "TEN"});
    ASSERT_TRUE(press("SplitButton"));
    for (int f = 0; f < 60; ++f) {
        press("SurrenderButton");
        press("SplitButton");
        engine->frame(kFrame);
    }
    EXPECT_TRUE(steps.empty());
    // The left hand has its second card and the right still holds its eight alone; a second split
    // would disturb these counts.
    EXPECT_EQ(cardsIn(table->playerCardSplit_1).size(), 2u);
    EXPECT_EQ(cardsIn(table->playerCardSplit_2).size(), 1u);
}

TEST_F(PressBlocking, SurrenderedHandBringsTheDealBackAfterAPause) {
    deal({"TEN", "TEN", "SIX", "SEVEN"});
    ASSERT_TRUE(press("SurrenderButton"));
    press("DealButton");
    EXPECT_EQ(table->phase(), TablePhase::Surrendering);
    EXPECT_FALSE(shown("BackButton"));
    step(0.1f);
    EXPECT_EQ(table->phase(), TablePhase::Idle);
    EXPECT_TRUE(shown("BackButton"));
    EXPECT_TRUE(shown("PlusBetButton"));
    EXPECT_TRUE(table->hiddenCard->activeSelf()) << "the hole card stays covered";
    EXPECT_FALSE(shown("Win") || shown("Lost") || shown("Burst") || shown("Draw"));
}

}  // namespace
}  // namespace cardova::testing
