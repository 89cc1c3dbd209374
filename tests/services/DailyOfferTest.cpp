/*
 * Drives the daily offer through its states and checks what it shows and what it pays. Tests play
 * a list of acts with act(), then read the visible pieces with look(). The usual path is open,
 * watch, earn the reward, collect: the reward only makes the offer ready, and the coins are paid
 * on collect. Whether a video can be shown depends on completeLoads(), which finishes the load
 * begun at start; tests that leave it out cover asking too early. The later tests follow rewards
 * that come by way of the shop, or that nobody is waiting for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewards/DailyOffers.h"
#include "player/UserStatsManager.h"
#include "rewards/ShopScript.h"
#include "screens/SubScreenPopup.h"
#include "support/GameRun.h"

namespace cardova {
namespace {

using cardova::testing::GameRun;
using cardova::testing::phone;

// What the daily offer shows: each piece that carries its state.
struct Shown {
    // The order matters: look() and the table of cases fill these by position, so a new or moved
    // field has to change in all three places.
    bool open, watch, collect, freeGift, insufficient, congrats, waiting;
};

// Reads each object's own active flag, so a piece can count as on while the offer around it is
// closed. The cases for a closed offer rely on this.
Shown look(GameRun& s) {
    return {s.object("DailyOffers").activeSelf(),     s.object("WatchButton").activeSelf(),
            s.object("CollectButton").activeSelf(),   s.object("FreeGift").activeSelf(),
            s.object("InsufficientCoins").activeSelf(), s.object("CongratsText").activeSelf(),
            s.object("AddWaitingText").activeSelf()};
}

// OpenFree and OpenShort open the two forms of the offer, the free gift and the one for too few
// coins. Reward plays the video to its end, and Wait lets a closing or a claim finish.
enum class Act { OpenFree, OpenShort, Watch, Reward, Collect, Close, Wait };

// Does one act and then runs one frame so that its effect is in place; Wait has already run its
// own frames and returns early. A failed ASSERT ends only this call, not the test.
void act(GameRun& s, Act a) {
    DailyOffers& offers = *SubScreenPopup::Instance()->dailyOffers;
    switch (a) {
        case Act::OpenFree: ASSERT_TRUE(s.press("AdButton")); break;
        case Act::OpenShort: offers.onAdClick(true); break;  // the table's short-coins path
        case Act::Watch: ASSERT_TRUE(s.press("WatchButton")); break;
        case Act::Reward: s.watchVideo(true); break;
        case Act::Collect: ASSERT_TRUE(s.press("CollectButton")); break;
        case Act::Close: ASSERT_TRUE(s.press("DailyOffers/Panel/CloseButton")); break;
        case Act::Wait: s.run(1.5f); return;
    }
    s.step();
}

TEST(DailyOffer, EachStateShowsItsPieces) {
    struct Case {
        const char* state;
        std::vector<Act> acts;
        Shown shown;
    };
    using A = Act;
    // Each row starts a new game and lists every act from the start. Collecting puts the offer
    // back in its free gift form even if it was opened for too few coins: the "claiming" row opens
    // with OpenShort and ends with freeGift on and insufficient off.
    const Case cases[] = {
        {"offer, free gift", {A::OpenFree}, {true, true, false, true, false, false, false}},
        {"offer, insufficient coins", {A::OpenShort}, {true, true, false, false, true, false, false}},
        {"waiting keeps the heading", {A::OpenShort, A::Watch}, {true, false, false, false, true, false, true}},
        {"reward ready", {A::OpenShort, A::Watch, A::Reward}, {true, false, true, false, false, true, false}},
        {"claiming", {A::OpenShort, A::Watch, A::Reward, A::Collect}, {true, true, false, true, false, false, false}},
        {"claim closes by itself", {A::OpenFree, A::Watch, A::Reward, A::Collect, A::Wait},
         {false, true, false, true, false, false, false}},
        {"closed while waiting: watch back, waiting gone", {A::OpenFree, A::Watch, A::Close, A::Wait},
         {false, true, false, true, false, false, false}},
        {"closed with the reward ready keeps collect for the next opening to reset",
         {A::OpenFree, A::Watch, A::Reward, A::Close, A::Wait}, {false, true, true, false, false, true, false}},
        {"reopened after that offers no collect", {A::OpenFree, A::Watch, A::Reward, A::Close, A::Wait, A::OpenFree},
         {true, true, false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        GameRun s(phone());
        s.ads().completeLoads();  // the video preloaded at start is ready
        for (Act a : c.acts) act(s, a);
        const Shown got = look(s);
        // Compared one by one, so that a failure names the piece that is wrong.
        EXPECT_EQ(got.open, c.shown.open);
        EXPECT_EQ(got.watch, c.shown.watch);
        EXPECT_EQ(got.collect, c.shown.collect);
        EXPECT_EQ(got.freeGift, c.shown.freeGift);
        EXPECT_EQ(got.insufficient, c.shown.insufficient);
        EXPECT_EQ(got.congrats, c.shown.congrats);
        EXPECT_EQ(got.waiting, c.shown.waiting);
    }
}

TEST(DailyOffer, WaitingShowsTheWaitingTextAndAsksForTheVideo) {
    GameRun s(phone());
    s.ads().completeLoads();
    act(s, Act::OpenFree);
    act(s, Act::Watch);
    EXPECT_EQ(s.text("AddWaitingText"), "Please wait! Your video is being loaded...");
    EXPECT_EQ(s.adCalls("rewarded show"), 1);
    EXPECT_TRUE(s.ads().videoShowing());
}

TEST(DailyOffer, BothFormsPayExactlyOneThousandOnce) {
    for (Act open : {Act::OpenFree, Act::OpenShort}) {
        SCOPED_TRACE(open == Act::OpenFree ? "free gift" : "insufficient coins");
        // The balance starts at 500, so one payment gives 1500 and a second would show as 2500.
        GameRun s(phone({.saved = {{"PLAYERCOIN", 500}}}));
        s.ads().completeLoads();
        for (Act a : {open, Act::Watch, Act::Reward}) act(s, a);
        ASSERT_EQ(s.stored("PLAYERCOIN"), 500);  // the reward alone pays nothing
        ASSERT_TRUE(s.press("CollectButton"));
        // The whole amount is stored at once while the number on screen is still climbing, so
        // ending the game halfway through the count costs the player nothing.
        EXPECT_EQ(s.stored("PLAYERCOIN"), 1500);  // committed at the count-up's first step
        EXPECT_FALSE(s.press("CollectButton"));    // collect hid itself
        s.run(0.5f);
        // Half a second into the count the home display must lie strictly between the old and the
        // new balance, which shows that it runs up and does not jump.
        const int midway = std::stoi(s.text("HomeHUD/PlayerCoins"));
        EXPECT_GT(midway, 500);
        EXPECT_LT(midway, 1500);
        s.run(2.0f);
        EXPECT_EQ(s.stored("PLAYERCOIN"), 1500);
        EXPECT_EQ(s.text("HomeHUD/PlayerCoins"), "1500");
        // The table's display must have the new balance too, although the offer was opened and
        // collected at home.
        EXPECT_EQ(std::stoi(SubScreenPopup::Instance()->gamePlayHUD->playerCoins->text), 1500);
        EXPECT_FALSE(s.object("DailyOffers").activeSelf());
        EXPECT_EQ(s.games().reports.back().first, 1500);  // the leaderboard hears the new balance
    }
}

TEST(DailyOffer, TokensFlyToTheHomeCoinsWhileTheCounterRuns) {
    GameRun s(phone());
    s.ads().completeLoads();
    for (Act a : {Act::OpenFree, Act::Watch, Act::Reward, Act::Collect}) act(s, a);
    s.run(0.4f);
    int flying = 0;
    // A token in use is active and an idle one is not, so counting the active ones tells how many
    // are in the air.
    for (const auto& token : s.object("DailyOfferCoins").children()) flying += token->activeSelf() ? 1 : 0;
    EXPECT_GE(flying, 2);
    s.run(0.9f);  // the popup has closed by now; the tokens are not under it
    EXPECT_FALSE(s.object("DailyOffers").activeSelf());
    // By now every token must have been switched off again, ready for another claim.
    s.run(1.0f);
    for (const auto& token : s.object("DailyOfferCoins").children()) EXPECT_FALSE(token->activeSelf());
}

TEST(DailyOffer, AVideoClosedEarlyPaysNothingAndTheNextOneLoads) {
    GameRun s(phone());
    s.ads().completeLoads();
    for (Act a : {Act::OpenFree, Act::Watch}) act(s, a);
    // Counted just before the video closes, so the check at the end sees only the load that the
    // closing starts.
    const int loads = s.adCalls("rewarded load");
    s.watchVideo(false);
    s.run(2.0f);
    // The balance this run began with; a video closed early adds nothing, even after 2 s.
    EXPECT_EQ(s.stored("PLAYERCOIN"), 2000);
    const Shown got = look(s);
    EXPECT_TRUE(got.open);
    EXPECT_TRUE(got.waiting);  // waits until closed
    EXPECT_FALSE(got.collect);
    EXPECT_FALSE(got.watch);
    EXPECT_EQ(s.adCalls("rewarded load"), loads + 1);  // the closed handler preloads the next
}

TEST(DailyOffer, WatchWithNothingLoadedShowsNothingLoadsOneAndTheNextOpeningCanAskAgain) {
    GameRun s(phone());  // the preloaded video has not finished loading
    for (Act a : {Act::OpenFree, Act::Watch}) act(s, a);
    EXPECT_FALSE(s.ads().videoShowing());
    EXPECT_EQ(s.adCalls("rewarded show"), 0);
    // One load was begun at the start of the game, the other by the watch press that found nothing
    // ready.
    EXPECT_EQ(s.adCalls("rewarded load"), 2);
    EXPECT_TRUE(look(s).waiting);
    // Closing clears the waiting state. Reopened after the load has finished, the offer has its
    // watch button back, and this time the press shows the video.
    act(s, Act::Close);
    act(s, Act::Wait);
    s.ads().completeLoads();
    act(s, Act::OpenFree);
    act(s, Act::Watch);
    EXPECT_TRUE(s.ads().videoShowing());
}

// A reward is paid to whoever asked for the video: the offer that waits for
// it, or the shop, whose reward is the offer opened ready to collect.
TEST(DailyOffer, AnEarnedRewardPaysOnlyWhereAVideoWasAskedFor) {
    // Who asked for the video and what they did before the reward came. The last two ask while
    // nothing is loaded and then leave, so the reward arrives with nobody waiting for it.
    enum class Ask { Nobody, Shop, ShopClosedEarly, ShopThenClosed, OfferClosedWhileLoading };
    struct Case {
        const char* what;
        Ask ask;
        bool offerReady;  // the offer is open with collect shown
        int coinsAfterCollect;
    };
    const Case cases[] = {
        {"a reward nobody asked for", Ask::Nobody, false, 2000},
        {"the shop's video watched to the end", Ask::Shop, true, 3000},
        {"the shop's video closed early", Ask::ShopClosedEarly, false, 2000},
        {"the shop closed after asking with nothing loaded", Ask::ShopThenClosed, false, 2000},
        {"the offer closed after asking with nothing loaded", Ask::OfferClosedWhileLoading, false, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRun s(phone());
        auto& video = s.ads().rewardedVideo();
        // Raises the network's reward event directly, with no video on screen. The 50 it carries
        // must never turn up in the balance.
        const auto strayReward = [&] {
            video.rewarded.raise(video, platform::Reward{"coins", 50});
            s.step();
        };
        const auto openShopAndAsk = [&] {
            ASSERT_TRUE(s.press("ShopButton"));
            s.run(0.4f);
            ASSERT_TRUE(s.press("ShopFreeCoinsButton"));
            s.step();
        };
        switch (c.ask) {
            case Ask::Nobody: strayReward(); break;
            case Ask::Shop:
            case Ask::ShopClosedEarly:
                // Only these two cases finish the load first, so that the shop's press really
                // shows a video; the closed ones need the press to find nothing.
                s.ads().completeLoads();
                openShopAndAsk();
                ASSERT_TRUE(s.ads().videoShowing());
                // True only for Ask::Shop, the video watched to its end; the other case closes it
                // early and earns nothing.
                s.watchVideo(c.ask == Ask::Shop);
                break;
            case Ask::ShopThenClosed:
                openShopAndAsk();
                ASSERT_FALSE(s.ads().videoShowing());
                ASSERT_TRUE(s.press("ShopScreen/Panel/CloseButton"));
                s.run(0.5f);
                strayReward();
                break;
            case Ask::OfferClosedWhileLoading:
                act(s, Act::OpenFree);
                act(s, Act::Watch);
                act(s, Act::Close);
                act(s, Act::Wait);
                strayReward();
                break;
        }
        // Gives the offer time to open, or the shop time to step aside, before the state is read.
        s.run(0.6f);
        EXPECT_EQ(s.stored("PLAYERCOIN"), 2000);  // the reward alone pays nothing
        const Shown got = look(s);
        // The offer counts as ready only if all four pieces agree: open, collect and
        // congratulations shown, watch hidden.
        EXPECT_EQ(got.open && got.collect && got.congrats && !got.watch, c.offerReady);
        EXPECT_EQ(s.shown("ShopScreen"), c.ask == Ask::ShopClosedEarly);  // steps aside only for a reward
        if (c.offerReady) {
            EXPECT_TRUE(got.freeGift == false && got.insufficient == false);
            // The shop's request is used up once its reward has come, so it cannot claim another
            // one later.
            EXPECT_FALSE(SubScreenPopup::Instance()->shopScript->isAdShownFromShop);
            ASSERT_TRUE(s.press("CollectButton"));
            s.run(2.0f);
            EXPECT_EQ(s.text("HomeHUD/PlayerCoins"), std::to_string(c.coinsAfterCollect));
            EXPECT_FALSE(s.object("DailyOffers").activeSelf());
        } else {
            EXPECT_FALSE(got.collect);  // nothing waits on a closed offer either
            // A stray reward might stay hidden until the offer is next opened, so it is opened
            // here unless the shop is still up. Collect must not appear then either.
            if (!s.shown("DailyOffers") && !s.shown("ShopScreen")) act(s, Act::OpenFree);
            EXPECT_FALSE(look(s).collect);
        }
        // Checked on both paths: 2000 plus the offer's 1000 where the reward was asked for and
        // collected, and an unchanged 2000 everywhere else.
        EXPECT_EQ(s.stored("PLAYERCOIN"), c.coinsAfterCollect);
    }
}

TEST(DailyOffer, AdvertsOffShowTheAlertForOneSecondAndKeepWatch) {
    GameRun s(phone({.adsOn = false}));
    act(s, Act::OpenFree);
    act(s, Act::Watch);
    EXPECT_TRUE(s.shown("AdsOffAlert"));
    EXPECT_TRUE(s.shown("WatchButton"));
    s.run(0.5f);
    // Each press has its own hide 1 s later. The first is due at about 1 s and the second at about
    // 1.5 s, so the alert goes away at 1 s despite the second press, and the last 0.6 s covers the
    // second hide.
    act(s, Act::Watch);  // a second press slides again; the first hide still comes at 1 s
    s.run(0.5f);
    EXPECT_FALSE(s.shown("AdsOffAlert"));
    s.run(0.6f);  // the second hide puts it back at the origin
    EXPECT_FALSE(s.shown("AdsOffAlert"));
    EXPECT_FLOAT_EQ(s.object("AdsOffAlert").localPosition().y, 0.0f);
    EXPECT_FALSE(s.shown("AddWaitingText"));
    EXPECT_TRUE(s.ads().calls().empty());  // the client is never touched
}

}  // namespace
}  // namespace cardova
