// The money side of a double down, on the real table with a stacked deck.
#include <gtest/gtest.h>

#include "rewards/DailyOffers.h"
#include "screens/SubScreenPopup.h"
#include "table/TableFixture.h"

namespace cardova::testing {
namespace {

class DoubleDownStake : public TableFixture {
protected:
    // Player 5 + 6 against a dealer 10 up: a plain first decision, no pair, no natural.
    void dealEleven() {
        stack = {"FIVE", "TEN", "SIX", "EIGHT"};
        ASSERT_TRUE(press("PlusBetButton"));  // 50
        ASSERT_TRUE(press("DealButton"));
        ASSERT_TRUE(waitForTurn());
        ASSERT_TRUE(shown("DoubleDownButton"));
    }
};

TEST_F(DoubleDownStake, TakesASecondStakeDealsOneCardAndKeepsTheDoubledBet) {
    dealEleven();
    const int afterStake = stored(GameGlobal::PLAYERCOIN);
    ASSERT_EQ(afterStake, 2000 - 50);
    stack = {"NINE", "TWO"};  // the one card (20), then the dealer's (20): a push
    ASSERT_TRUE(press("DoubleDownButton"));
    EXPECT_EQ(stored(GameGlobal::PLAYERCOIN), afterStake - 50);
    EXPECT_EQ(betting->currentBet, 100);
    EXPECT_TRUE(table->isDoubleDownClicked);
    EXPECT_FALSE(shown("DoubleDownButton"));
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(cardsIn(table->playerCards).size(), 3u);
    step(1.2f);
    // The push returns the doubled stake.
    EXPECT_EQ(stored(GameGlobal::PLAYERCOIN), afterStake - 50 + 100);

    const int settled = stored(GameGlobal::PLAYERCOIN);
    ASSERT_TRUE(press("DealButton"));
    EXPECT_EQ(stored(GameGlobal::PLAYERCOIN), settled - 100);
}

TEST_F(DoubleDownStake, BalanceThatCannotCoverOpensTheOfferAndTheHandGoesOn) {
    TearDown();
    open(90);
    dealEleven();
    ASSERT_EQ(stored(GameGlobal::PLAYERCOIN), 40);
    ASSERT_TRUE(press("DoubleDownButton"));
    DailyOffers& offers = *SubScreenPopup::Instance()->dailyOffers;
    EXPECT_EQ(offers.openCount(), 1);
    EXPECT_TRUE(offers.lastOpenedInsufficient());
    EXPECT_EQ(stored(GameGlobal::PLAYERCOIN), 40);
    EXPECT_EQ(betting->currentBet, 50);
    EXPECT_FALSE(table->isDoubleDownClicked);
    EXPECT_TRUE(table->canTakePlayerAction());
}

}  // namespace
}  // namespace cardova::testing
