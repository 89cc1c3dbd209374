#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "player/MainApp.h"
#include "services/AdManager.h"
#include "services/RemoteSettingsHelper.h"
#include "support/GameRun.h"

namespace cardova {
namespace {

using cardova::testing::GameRun;
using cardova::testing::phone;

TEST(Adverts, SwitchedOnTheClientStartsWithTheRemoteIdsAndTheHomeBanner) {
    GameRun s(phone());
    const std::vector<std::string> start(s.ads().calls().begin(), s.ads().calls().begin() + 4);
    EXPECT_EQ(start, (std::vector<std::string>{"initialize app-1", "fullscreen create inter-1", "fullscreen load",
                                                "rewarded load reward-1"}));
    EXPECT_EQ(s.adCalls("banner create banner-1"), 1);
    EXPECT_FALSE(s.ads().bannerVisible());
    s.ads().completeLoads();
    EXPECT_TRUE(s.ads().bannerVisible());  // shown at once, visible once loaded
}

// A remote document without "EnableAd", or with it false, leaves every
// advert path closed: the client is never touched.
TEST(Adverts, SwitchedOffNothingIsInitialisedRequestedOrShown) {
    for (bool absent : {true, false}) {
        SCOPED_TRACE(absent ? "no EnableAd key" : "EnableAd false");
        platform::Services services;
        auto remote = std::make_unique<platform::FakeRemoteConfig>();
        if (!absent) remote->set("EnableAd", false);
        remote->set("appID", std::string("app-1"));
        services.remoteConfig = std::move(remote);
        GameRun s(phone(), std::move(services));
        s.run(0.5f);
        MainApp::UpdatePlayerProfileData(ProfileDataType::MATCHPLAYED);
        ASSERT_TRUE(s.press("AdButton"));
        s.step();
        ASSERT_TRUE(s.press("WatchButton"));
        s.step();
        ASSERT_TRUE(s.press("ShopButton"));
        s.step();
        ASSERT_TRUE(s.press("ShopFreeCoinsButton"));
        EXPECT_TRUE(s.ads().calls().empty());
        EXPECT_FALSE(s.ads().initialized);
        EXPECT_TRUE(s.shown("AdsOffAlert"));  // the offer says so; the shop stays silent
    }
}

// Hands 120, 140 ... show the full-screen advert, never 100; each report of
// such a hand asks again, and an ask that finds none loaded starts a load.
TEST(Adverts, FullScreenAdvertEveryTwentiethHandAfterTheHundredth) {
    struct Case {
        int playedBefore;
        bool shown;
    };
    for (const Case c : {Case{99, false}, Case{119, true}, Case{139, true}, Case{120, false}}) {
        SCOPED_TRACE(c.playedBefore + 1);
        GameRun s(phone());
        s.engine().prefs().setInt("MATCHESPLAYED", c.playedBefore);
        s.ads().completeLoads();
        MainApp::UpdatePlayerProfileData(ProfileDataType::MATCHPLAYED);
        EXPECT_EQ(s.stored("MATCHESPLAYED"), c.playedBefore + 1);
        EXPECT_EQ(s.adCalls("fullscreen show"), c.shown ? 1 : 0);
        // The same hand's WIN report asks again: nothing loaded now, so a new load.
        MainApp::UpdatePlayerProfileData(ProfileDataType::WIN);
        EXPECT_EQ(s.adCalls("fullscreen show"), c.shown ? 1 : 0);
        EXPECT_EQ(s.adCalls("fullscreen create"), c.shown ? 2 : 1);
    }
}

TEST(Adverts, RewardedVideoWithNothingLoadedLoadsThenShowsOnTheNextAsk) {
    GameRun s(phone());
    AdManager& ads = *AdManager::instance;
    ads.ShowRewaredVideo();
    EXPECT_FALSE(s.ads().videoShowing());
    EXPECT_EQ(s.adCalls("rewarded load"), 2);
    s.ads().completeLoads();
    ads.ShowRewaredVideo();
    EXPECT_TRUE(s.ads().videoShowing());
}

TEST(Adverts, ASecondAdManagerRemovesOnlyItsOwnComponent) {
    GameRun s(phone());
    platform::GameObject& other = platform::GameObject::create("SecondAds");
    other.add<platform::Image>();
    other.add<AdManager>();
    s.step();
    EXPECT_EQ(AdManager::instance.get(), s.object("AdManager").get<AdManager>());
    EXPECT_EQ(other.get<AdManager>(), nullptr);
    EXPECT_NE(other.get<platform::Image>(), nullptr);
    EXPECT_FALSE(other.isDestroyed());
    EXPECT_EQ(s.adCalls("initialize"), 1);
}

}  // namespace
}  // namespace cardova
