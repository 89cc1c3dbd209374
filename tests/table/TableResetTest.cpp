// Clearing the table between hands, leaving it, and a deal the coins refuse.
#include "TableFixture.h"

namespace cardova::testing {
namespace {

// Each test plays a hand to its end, then deals again or leaves the table, and checks what was
// cleared and what stayed.
class TableReset : public TableFixture {
protected:
    // Deals `cards` in list order: player, dealer, player, dealer, then whatever the presses draw.
    // {"NINE", "TEN", "FOUR", "SEVEN"} gives the player 9 + 4 = 13 against 17. The return type
    // must be void because the ASSERT macros return from the function they stand in, which is also
    // why pressInTurn needs the wrapper to stop this one.
    void play(std::initializer_list<const char*> cards, std::initializer_list<const char*> presses) {
        stack.assign(cards.begin(), cards.end());
        ASSERT_TRUE(press("DealButton"));
        ASSERT_NO_FATAL_FAILURE(pressInTurn({presses.begin(), presses.end()}));
        ASSERT_TRUE(waitForIdle());
        step(1);
    }
    // Counts cards active along with all their parents, so a hand hidden through its parent adds
    // nothing even while it still holds cards.
    std::size_t visibleCards() const {
        std::size_t n = 0;
        for (auto* hand : {&table->playerCards, &table->dealerCards, &table->playerCardSplit_1, &table->playerCardSplit_2})
            for (const auto& c : (*hand)->children()) n += c->activeInHierarchy();
        return n;
    }
};

// The pair of eights is split and both hands stand, so the next deal starts from split state that
// it has to undo.
TEST_F(TableReset, DealAfterASplitStartsAnUnsplitHand) {
    play({"EIGHT", "TEN", "EIGHT", "SEVEN", "TEN", "KING"}, {"SplitButton", "StandButton", "StandButton"});
    ASSERT_TRUE(table->issplitClicked);
    stack.assign({"NINE", "TEN", "FOUR", "SEVEN"});
    ASSERT_TRUE(press("DealButton"));
    step(kFrame);
    EXPECT_FALSE(table->issplitClicked);
    EXPECT_EQ(table->playerCardSplit_1->childCount(), 0u);
    EXPECT_EQ(table->playerCardSplit_2->childCount(), 0u);
    EXPECT_FALSE(shown("PlayerScore_1"));
    EXPECT_TRUE(shown("PlayerScoreObject"));
    EXPECT_FLOAT_EQ(find("PlayerScore_1")->localPosition().y, -440);
    ASSERT_TRUE(waitForTurn());
    // After the new deal these two labels carry the unsplit hand's cards one by one, 9 and 4.
    EXPECT_EQ(label("PlayerScoreSplit1"), "9");
    EXPECT_EQ(label("PlayerScoreSplit2"), "4");
    ASSERT_TRUE(press("HitButton"));
    step(0.6f);
    EXPECT_EQ(cardsIn(table->playerCards).size(), 3u) << "hits go to the unsplit hand again";
}

// Doubling takes the bet from 20 to 40. The next deal clears the double-down flag but keeps the
// 40, and its hit makes 2 + 3 + 4 = 9, far from ending the turn.
TEST_F(TableReset, DealAfterADoubleDownHitsNormallyWithTheBetStillDoubled) {
    play({"FIVE", "TEN", "SIX", "SEVEN", "TWO", "FIVE"}, {"DoubleDownButton"});
    EXPECT_EQ(betting->currentBet, 40);
    stack.assign({"TWO", "TEN", "THREE", "SEVEN", "FOUR"});
    ASSERT_TRUE(press("DealButton"));
    EXPECT_FALSE(table->isDoubleDownClicked);
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("HitButton"));
    step(0.6f);
    EXPECT_EQ(table->phase(), TablePhase::PlayerTurn) << "an ordinary hit: the dealer does not play";
    EXPECT_EQ(cardsIn(table->dealerCards).size(), 2u);
    EXPECT_EQ(betting->currentBet, 40);
}

// The player stands on 16 against 17 and loses, so there is a badge, two scores and four cards to
// hide on leaving.
TEST_F(TableReset, LeavingHidesTheHandAndTheNextDealRebuildsTheDeck) {
    play({"TEN", "TEN", "SIX", "SEVEN"}, {"StandButton"});
    ASSERT_TRUE(shown("Lost"));
    ASSERT_TRUE(press("BackButton"));
    step(0.5f);
    EXPECT_TRUE(shown("HomeScreen"));
    ASSERT_TRUE(press("PlayButton"));
    step(1);
    ASSERT_TRUE(shown("GamePlayScreen"));
    EXPECT_EQ(visibleCards(), 0u);
    EXPECT_EQ(label("PlayerScore"), "0");
    EXPECT_EQ(label("DealerScore"), "0");
    for (const char* b : {"Lost", "winDealer", "Burst", "Win", "Draw"}) EXPECT_FALSE(shown(b)) << b;
    EXPECT_TRUE(shown("DealButton"));

    stack.assign({"NINE", "TEN", "FOUR", "SEVEN"});
    ASSERT_TRUE(press("DealButton"));
    // The full 52 are counted before any time is stepped, while no card has yet left the pool for
    // a hand.
    EXPECT_EQ(table->randomCardPool->childCount(), 52u);
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(table->playerScore_, 13);
}

TEST_F(TableReset, LeavingBeforeAnyDealLeavesAnEmptyTable) {
    ASSERT_TRUE(press("BackButton"));
    step(0.5f);
    ASSERT_TRUE(press("PlayButton"));
    step(1);
    EXPECT_EQ(visibleCards(), 0u);
    EXPECT_EQ(table->randomCardPool->childCount(), 52u);
    stack.assign({"NINE", "TEN", "FOUR", "SEVEN"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(table->playerScore_, 13);
}

// With 30 coins the first deal takes 20 and the hand is lost, leaving 10, too few for a second bet
// of 20.
TEST_F(TableReset, RefusedDealChangesNothingOnTheTable) {
    // The fixture has already opened a table, so it is closed before one with 30 coins is opened.
    // GoogleTest runs TearDown again after the body, for the second table.
    TearDown();
    open(30);
    play({"TEN", "TEN", "SIX", "SEVEN"}, {"StandButton"});
    ASSERT_EQ(stored(GameGlobal::PLAYERCOIN), 10);
    const platform::GameObject* firstUndealt = &table->randomCardPool->child(0);
    ASSERT_TRUE(press("DealButton"));
    step(kFrame);
    EXPECT_EQ(table->phase(), TablePhase::Idle);
    EXPECT_TRUE(shown("Lost")) << "the last hand's badges stay";
    EXPECT_EQ(&table->randomCardPool->child(0), firstUndealt) << "the deck is not rebuilt";
    EXPECT_EQ(cardsIn(table->playerCards).size(), 2u);
    EXPECT_EQ(stored(GameGlobal::PLAYERCOIN), 10);
    EXPECT_FLOAT_EQ(find("DealButton")->anchoredPosition().x, 345);
}

// The deal leaves 10 of 30 coins and a split needs another 20. The hand goes on unsplit: 8 + 8 + 3
// = 19 after the hit, which also withdraws the offer.
TEST_F(TableReset, SplitRefusedForCoinsKeepsTheOffer) {
    TearDown();
    open(30);
    stack.assign({"EIGHT", "TEN", "EIGHT", "SEVEN", "THREE"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("SplitButton"));
    step(0.5f);
    EXPECT_FALSE(table->issplitClicked);
    EXPECT_TRUE(shown("SplitButton"));
    EXPECT_EQ(stored(GameGlobal::PLAYERCOIN), 10);
    ASSERT_TRUE(press("HitButton"));
    step(0.6f);
    EXPECT_EQ(table->playerScore_, 19);
    EXPECT_FALSE(shown("SplitButton"));
}

}  // namespace
}  // namespace cardova::testing
