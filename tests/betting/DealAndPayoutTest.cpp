/*
 * Checks how stakes and payouts move the saved balance, and what the screen plays and shows along
 * the way. The saved balance and the home label change inside onDealClick and onResult, while the
 * table label counts towards the new value over the following frames. Tests therefore read the
 * saved balance right after a call and run the scene for longer than a count-up before reading the
 * table label. The last tests cover the sliding buttons and the way back to the home screen.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "betting/GamePlayScreen.h"
#include "effects/CollectionEffectMaker.h"
#include "effects/CollectionEffectProjectile.h"
#include "player/MoneyScene.h"
#include "player/UserStatsManager.h"
#include "rewards/DailyOffers.h"
#include "table/GamePlayHUD.h"
#include "screens/HomeScreen.h"
#include "table/GamePlayHUD.h"

namespace cardova {
namespace {

using moneytest::MoneyScene;
using moneytest::SavedData;
using moneytest::SceneOptions;

int tokensFlying(CollectionEffectMaker& maker) {
    int n = 0;
    // The whole && expression is the condition of the ?:, so an empty pool entry adds 0 and is
    // never dereferenced.
    for (const auto& t : maker.collectionProjectiles) n += t && t->gameObject().activeSelf() ? 1 : 0;
    return n;
}

TEST(DealAdmission, AdmittedDealCommitsTheStakeBeforeItReturns) {
    MoneyScene scene;
    GamePlayScreen& s = scene.screen();
    s.currentBet = 100;
    ASSERT_TRUE(s.onDealClick());
    EXPECT_EQ(scene.stored("PLAYERCOIN"), 1900);  // no frame has run yet
    EXPECT_EQ(scene.homeHud().playerCoins->text, "1900");
    EXPECT_EQ(scene.soundCount("CoinDecreaseSound"), 1);
    // A change of ten coins or more counts for one second, so 1.1 s is enough for the table label
    // to arrive.
    scene.run(1.1f);
    EXPECT_EQ(scene.tableHud().playerCoins->text, "1900");
}

TEST(DealAdmission, ShortCoinsOpenTheOfferAndMoveNothing) {
    struct Case {
        int coins, bet;
    };
    // The last case is one coin short, which pins the comparison at its edge. A new scene per case
    // starts the offer and sound counts from zero.
    for (const Case c : {Case{50, 100}, Case{0, 20}, Case{99, 100}}) {
        MoneyScene scene;
        scene.engine().prefs().setInt("PLAYERCOIN", c.coins);
        scene.screen().currentBet = c.bet;
        EXPECT_FALSE(scene.screen().onDealClick());
        EXPECT_EQ(scene.offers().openCount(), 1);
        EXPECT_TRUE(scene.offers().lastOpenedInsufficient());
        EXPECT_TRUE(scene.offers().insufficientCoins->activeSelf());
        EXPECT_EQ(scene.stored("PLAYERCOIN"), c.coins);
        EXPECT_EQ(scene.screen().currentBet, c.bet);
        EXPECT_EQ(scene.soundCount("CoinDecreaseSound"), 0);
    }
}

TEST(DealAdmission, SplitTakesASecondStakeOfTheSameBet) {
    MoneyScene scene;
    scene.screen().currentBet = 50;
    ASSERT_TRUE(scene.screen().onDealClick());
    // The first deal leaves currentBet at 50, so a second call takes the same stake again: 2000 -
    // 50 - 50 = 1900.
    ASSERT_TRUE(scene.screen().onDealClick());
    EXPECT_EQ(scene.stored("PLAYERCOIN"), 1900);
}

TEST(Payout, ResultPaysTheTruncatedProductOfBetAndMultiplier) {
    struct Case {
        int bet;
        float multiplier;
        int payout;
        const char* sound;
    };
    // The fraction is dropped, not rounded: 25 x 1.5 = 37.5 pays 37 and 33 x 0.5 = 16.5 pays 16. A
    // payout of 0, as from 1 x 0.5, leaves the balance unchanged, and a count that does not rise
    // plays the decrease sound.
    const Case cases[] = {
        {25, 1.5f, 37, "CoinSound"},  {33, 1.5f, 49, "CoinSound"},  {25, 0.5f, 12, "CoinSound"},
        {33, 0.5f, 16, "CoinSound"},  {20, 1.5f, 30, "CoinSound"},  {20, 2.0f, 40, "CoinSound"},
        {50, 1.0f, 50, "CoinSound"},  {100, 3.0f, 300, "CoinSound"}, {1, 0.5f, 0, "CoinDecreaseSound"},
        {0, 2.0f, 0, "CoinDecreaseSound"},
    };
    for (const Case& c : cases) {
        MoneyScene scene;
        GamePlayScreen& s = scene.screen();
        s.currentBet = c.bet;
        ASSERT_TRUE(s.onDealClick());
        // Lets the stake's own count-up finish, so that the payout is the only one running
        // afterwards.
        scene.run(1.1f);
        const int afterStake = 2000 - c.bet;
        // The deal has already played CoinDecreaseSound, so the payout's sound is measured as a
        // difference; the zero payouts would otherwise be counted together with the stake.
        const int before = scene.soundCount(c.sound);
        s.onResult(c.multiplier);
        EXPECT_EQ(scene.stored("PLAYERCOIN"), afterStake + c.payout) << c.bet << " x " << c.multiplier;
        EXPECT_EQ(std::stoi(scene.homeHud().playerCoins->text), afterStake + c.payout);
        EXPECT_EQ(scene.soundCount(c.sound), before + 1);
        scene.run(1.1f);
        EXPECT_EQ(scene.tableHud().playerCoins->text, std::to_string(afterStake + c.payout));
    }
}

TEST(Payout, SumsStayInsideTheIntRange) {
    struct Case {
        int stored;
        int bet;
        float multiplier;
        int after;
    };
    // The first sum would pass the top of the range by 90, and the last product, 3.0e12, does not
    // fit an int even before the balance is added. Both must end at INT_MAX instead of wrapping to
    // a negative balance.
    const Case cases[] = {
        {INT_MAX - 10, 100, 1.0f, INT_MAX},                  // kept at the top
        {2000, 100, std::numeric_limits<float>::quiet_NaN(), 2000},  // not a number pays nothing
        {2000, 1000, 3.0e9f, INT_MAX},
    };
    for (const Case& c : cases) {
        MoneyScene scene(SavedData{{{"PLAYERCOIN", c.stored}}, {}});
        scene.screen().currentBet = c.bet;
        // No deal comes first, so the balance changes by the payout alone.
        scene.screen().onResult(c.multiplier);
        EXPECT_EQ(scene.stored("PLAYERCOIN"), c.after) << c.stored << " + " << c.bet << " x " << c.multiplier;
        scene.run(1.1f);
        EXPECT_EQ(std::stoi(scene.tableHud().playerCoins->text), c.after);
    }
}

TEST(Payout, SurrenderReturnsHalfWithAButtonSound) {
    MoneyScene scene;
    scene.screen().currentBet = 25;
    ASSERT_TRUE(scene.screen().onDealClick());
    scene.screen().onSurrenderClick();
    // Half of 25 is 12.5, paid as 12, which leaves 1987.
    EXPECT_EQ(scene.stored("PLAYERCOIN"), 2000 - 25 + 12);
    EXPECT_EQ(scene.soundCount("ButtonSound"), 1);
}

TEST(Payout, TokensFlyForAWinAndWithSplitHandsOnlyWhenBothWon) {
    struct Case {
        bool split;
        float multiplier;
        bool xpTokens;
    };
    // The pairs sit on either side of each limit. For a single hand 1.0 sends no XP tokens and 1.5
    // does; with split hands 2.5 still sends none and 3.0 does.
    const Case cases[] = {{false, 1.0f, false}, {false, 1.5f, true}, {false, 2.0f, true}, {false, 0.5f, false},
                          {true, 1.5f, false},  {true, 2.5f, false}, {true, 3.0f, true}};
    for (const Case& c : cases) {
        MoneyScene scene(SavedData{}, SceneOptions{});
        // The flag is set directly, without playing a split, because it alone selects which limit
        // onResult applies.
        scene.table().issplitClicked = c.split;
        scene.screen().onResult(c.multiplier);
        EXPECT_EQ(tokensFlying(scene.xpMaker()) > 0, c.xpTokens) << c.split << " " << c.multiplier;
        EXPECT_GT(tokensFlying(scene.coinMaker()), 0);  // the coin effect plays for every result
    }
}

TEST(DoubleDown, TakesNothingWhileTheTableIsNotAtThePlayersDecision) {
    MoneyScene scene(SavedData{}, SceneOptions{});
    GamePlayScreen& s = scene.screen();
    s.currentBet = 50;
    // The 2000 coins would cover a second 50, so the refusal comes from the state of the table,
    // and the offer must stay closed too.
    s.onDoubleDownClick();  // no hand under way
    EXPECT_EQ(scene.stored("PLAYERCOIN"), 2000);
    EXPECT_EQ(s.currentBet, 50);
    EXPECT_FALSE(scene.table().isDoubleDownClicked);
    EXPECT_EQ(scene.offers().openCount(), 0);
}

TEST(CountUpOverlap, ANewerStakeTakesTheCounterOverFromARunningPayout) {
    // A payout still counting must never put back a balance from before a
    // newer stake, and stakes are admitted against the saved balance meanwhile.
    struct Case {
        int payoutBet;
        float multiplier;
        int stake;
        float checkAt;  // seconds after the stake, while the older count-up would still matter
    };
    // In the first case 100 + 1000 = 1100 is saved and the stake brings it to 1000; the payout's
    // second ends 0.7 s after the stake and the stake's own after 1.0 s, so 0.8 s lies between
    // them. In the second, 130 drops to 125, and the stake's half second is over 0.2 s before the
    // payout's would be.
    const Case cases[] = {
        {500, 2.0f, 100, 0.8f},  // the payout ends while the stake is still counting
        {20, 1.5f, 5, 0.8f},     // the payout ends after the stake's short count-up
    };
    for (const Case& c : cases) {
        MoneyScene scene(SavedData{{{"PLAYERCOIN", 100}}, {}});
        GamePlayScreen& s = scene.screen();
        s.currentBet = c.payoutBet;
        s.onResult(c.multiplier);
        scene.run(0.3f);
        s.currentBet = c.stake;
        ASSERT_TRUE(s.onDealClick());
        const int balance = scene.stored("PLAYERCOIN");
        scene.run(c.checkAt);
        // The label may still be on its way down, but never above the balance held just before the
        // stake.
        EXPECT_LE(std::stoi(scene.tableHud().playerCoins->text), balance + c.stake) << c.payoutBet << " then " << c.stake;
        // By now either count would have ended, so the label has to equal the saved balance
        // exactly, 1000 or 125.
        scene.run(1.5f);
        EXPECT_EQ(scene.tableHud().playerCoins->text, std::to_string(balance));
        // The whole saved balance is a stake the table takes, the label showing it to the last coin.
        s.currentBet = balance;
        EXPECT_TRUE(s.onDealClick());
        scene.run(1.5f);
        EXPECT_EQ(scene.tableHud().playerCoins->text, "0");
    }
}

TEST(SlidingButtons, EachSlidesToItsPlaceInThreeTenths) {
    struct Case {
        // Pointers to members pair each slide method with the button it moves, so one loop can
        // cover all five.
        void (GamePlayScreen::*slide)(bool);
        platform::Ref<platform::GameObject> GamePlayScreen::*button;
        float in, out;
    };
    const Case cases[] = {
        {&GamePlayScreen::tweenDealButton, &GamePlayScreen::dealButtontween, 345, 645},
        {&GamePlayScreen::tweenHitButton, &GamePlayScreen::hitButtontween, 345, 645},
        {&GamePlayScreen::tweenStandButton, &GamePlayScreen::standButtontween, 345, 645},
        {&GamePlayScreen::tweenBet2XButton, &GamePlayScreen::bet2XButtontween, -345, -645},
        {&GamePlayScreen::tweenSurrenderButton, &GamePlayScreen::surrenderButtontween, -300, -700},
    };
    MoneyScene scene;
    GamePlayScreen& s = scene.screen();
    for (const Case& c : cases) {
        platform::GameObject& b = *(s.*c.button);
        // An x of 0 is none of the targets, so the first slide has a real distance to cover; y is
        // kept as it was.
        b.setAnchoredPosition({0, b.anchoredPosition().y});
        for (bool forward : {false, true}) {
            (s.*c.slide)(forward);
            // Checked halfway and again at 0.35 s: a jump straight to the target fails the first
            // check, a slide slower than 0.3 s the second.
            scene.run(0.15f);
            const float target = forward ? c.in : c.out;
            EXPECT_NE(b.anchoredPosition().x, target);
            scene.run(0.2f);
            EXPECT_FLOAT_EQ(b.anchoredPosition().x, target);
        }
    }
}

TEST(LeavingTheTable, ShowsHomeAndSlidesTheDealButtonIn) {
    MoneyScene scene(SavedData{}, SceneOptions{});
    GamePlayScreen& s = scene.screen();
    // The deal button is first moved out to 645, so finding it at 345 later shows that leaving the
    // table brought it back.
    s.tweenDealButton(false);
    scene.run(0.4f);
    s.onBackButtonClick();
    EXPECT_FALSE(scene.tableRoot->activeSelf());
    EXPECT_TRUE(scene.home.root->activeSelf());
    scene.run(0.4f);
    EXPECT_FLOAT_EQ(s.dealButtontween->anchoredPosition().x, 345);
    EXPECT_FLOAT_EQ(scene.home.home->profile->anchoredPosition().x, -400);
    EXPECT_FLOAT_EQ(scene.home.home->Ad->anchoredPosition().x, 400);
}

}  // namespace
}  // namespace cardova
