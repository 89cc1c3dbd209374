/*
 * Presses the bet buttons of the play screen and checks the bet, step index, label and offer that
 * result. Raising moves up a step and adds that step's value, lowering replaces the bet with a
 * step's value, and doubling leaves the index alone. Raises and doubles are held against the saved
 * PLAYERCOIN balance, so it has to be written before the buttons are pressed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "betting/GamePlayScreen.h"
#include "player/MoneyScene.h"
#include "player/UserStatsManager.h"
#include "rewards/DailyOffers.h"

namespace cardova {
namespace {

using moneytest::MoneyScene;
using moneytest::SavedData;

enum class Press { Plus, Minus, Double };

struct LadderCase {
    const char* name;
    int balance;
    int startBet, startIndex;
    std::vector<Press> presses;
    std::vector<int> bets;  // the bet after each press
    int indexAfter;
    int offersOpened;
};

void press(GamePlayScreen& s, Press p) {
    switch (p) {
        case Press::Plus: s.onPlusBetClick(); break;
        case Press::Minus: s.onMinusClick(); break;
        case Press::Double: s.onDoubleBetClick(); break;
    }
}

TEST(BetLadder, SequencesOfRaisesLowersAndDoubles) {
    using enum Press;
    // Traced with steps 20, 30, 50, 50, 100, 250, 500: the first raise goes to index 1 and makes
    // 20 + 30 = 50, the sixth makes 500 + 500 = 1000. Lowering takes the value at the current
    // index and then moves down, so 250 at index 4 becomes 100 at index 3, and the next raise
    // gives 100 + 100 = 200.
    const LadderCase cases[] = {
        {"six raises then nothing", 2000, 20, 0,
         {Plus, Plus, Plus, Plus, Plus, Plus, Plus}, {50, 100, 150, 250, 500, 1000, 1000}, 6, 0},
        {"raise capped at the balance", 120, 100, 2, {Plus}, {120}, 3, 0},
        {"lowering from 1000", 2000, 1000, 6,
         {Minus, Minus, Minus, Minus, Minus, Minus, Minus, Minus}, {500, 250, 100, 50, 50, 30, 20, 20}, 0, 0},
        {"lower then raise adds to the ladder value", 2000, 250, 4, {Minus, Plus}, {100, 200}, 4, 0},
        {"raise at balance 0 bets 0", 0, 20, 0, {Plus}, {0}, 1, 0},
        {"2X refused on 90", 90, 50, 2, {Double}, {50}, 2, 1},
        {"2X on 100", 100, 50, 2, {Double}, {100}, 2, 0},
        {"2X twice", 2000, 300, 4, {Double, Double}, {600, 1200}, 4, 0},
    };
    for (const LadderCase& c : cases) {
        SCOPED_TRACE(c.name);
        MoneyScene scene(SavedData{{{"PLAYERCOIN", c.balance}}, {}});
        GamePlayScreen& s = scene.screen();
        scene.engine().prefs().setInt("PLAYERCOIN", c.balance);  // below 20 the start would have refilled it
        s.currentBet = c.startBet;
        s.betIndex = c.startIndex;
        s.currentBetAmount->text = std::to_string(c.startBet);
        ASSERT_EQ(c.presses.size(), c.bets.size());
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            press(s, c.presses[i]);
            EXPECT_EQ(s.currentBet, c.bets[i]) << "after press " << i;
            EXPECT_EQ(s.currentBetAmount->text, std::to_string(c.bets[i]));
        }
        EXPECT_EQ(s.betIndex, c.indexAfter);
        EXPECT_EQ(scene.offers().openCount(), c.offersOpened);
        // A refused 2X and a raise at the top step still play the button sound.
        EXPECT_EQ(scene.soundCount("ButtonSound"), static_cast<int>(c.presses.size()));
    }
}

TEST(BetLadder, FirstRunShowsTheSmallestStep) {
    MoneyScene scene;
    EXPECT_EQ(scene.screen().currentBet, 20);
    EXPECT_EQ(scene.screen().betIndex, 0);
    EXPECT_EQ(scene.screen().currentBetAmount->text, "20");
}

TEST(BetLadder, OutOfRangeStepFallsBackToTheFirst) {
    MoneyScene scene;
    GamePlayScreen& s = scene.screen();
    s.currentBet = 500;
    // The seven steps have indices 0 to 6, so 7 is the first one past the end.
    for (int bad : {-1, 7, 100}) {
        s.setCurrentBet(bad, true);
        EXPECT_EQ(s.currentBet, 20);
        EXPECT_EQ(s.betIndex, 0);
    }
}

TEST(BetLadder, BalanceZeroRefusesALadderBetButAdmitsABetOfZero) {
    MoneyScene scene;
    GamePlayScreen& s = scene.screen();
    scene.engine().prefs().setInt("PLAYERCOIN", 0);
    scene.engine().prefs().setInt("PLAYERCOIN", 0);
    // Lowering is not cut to the balance, so the bet is 20 with no coins and the deal is refused.
    s.onMinusClick();
    EXPECT_EQ(s.currentBet, 20);
    EXPECT_FALSE(s.onDealClick());
    EXPECT_EQ(scene.offers().openCount(), 1);
    EXPECT_TRUE(scene.offers().lastOpenedInsufficient());
    // A raise is cut to the balance, here 20 + 30 down to 0, and 0 coins cover a stake of 0.
    s.onPlusBetClick();
    EXPECT_EQ(s.currentBet, 0);
    EXPECT_TRUE(s.onDealClick());
    EXPECT_EQ(scene.stored("PLAYERCOIN"), 0);
}

}  // namespace
}  // namespace cardova
