#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "services/AdManager.h"
#include "services/RemoteSettingsHelper.h"
#include "support/GameRun.h"

namespace cardova {
namespace {

using cardova::testing::GameRun;
using cardova::testing::phone;

TEST(RemoteSettingsHelperTest, TheFetchsEndFillsTheSixFieldsOnceAndSaysSo) {
    GameRun s(phone({.holdFetch = true}));
    const RemoteSettingsHelper& r = *RemoteSettingsHelper::instance;
    EXPECT_FALSE(r.isDataLoaded);
    int told = 0;
    platform::Subscription listen = RemoteSettingsHelper::dataLoaded.listen([&] {
        ++told;
        EXPECT_TRUE(RemoteSettingsHelper::instance->isDataLoaded);
        EXPECT_EQ(RemoteSettingsHelper::instance->version, "1.0");  // every value is in before
    });
    s.remote().set("Version", std::string("1.0"));
    s.remote().finish();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(r.isDataLoaded);
    EXPECT_TRUE(r.isAdEnable);
    EXPECT_EQ(r.appID, "app-1");
    EXPECT_EQ(r.bannerID, "banner-1");
    EXPECT_EQ(r.interstitialID, "inter-1");
    EXPECT_EQ(r.rewardedID, "reward-1");
    EXPECT_EQ(s.remote().fetches, 1);
}

// A failed fetch still reports; values the client holds in the wrong type
// read as the defaults: adverts off, empty ids and version.
TEST(RemoteSettingsHelperTest, AFailedFetchReportsWithTheDefaults) {
    GameRun s(phone({.holdFetch = true}));
    s.remote().set("EnableAd", std::string("yes"));
    s.remote().set("Version", true);
    s.remote().set("appID", true);
    s.remote().result = {platform::ConfigOrigin::Default, platform::ConfigRequestStatus::Failed};
    s.remote().finish();
    const RemoteSettingsHelper& r = *RemoteSettingsHelper::instance;
    EXPECT_TRUE(r.isDataLoaded);
    EXPECT_FALSE(r.isAdEnable);
    EXPECT_EQ(r.appID, "");
    EXPECT_EQ(r.version, "");
    s.run(0.5f);
    EXPECT_FALSE(s.ads().initialized);
}

// Without the splash in front, the menu's advert service and banner wait for
// the fetch instead of reading the defaults.
TEST(RemoteSettingsHelperTest, AdvertsWaitForTheFetchToReport) {
    GameRun s(phone({.holdFetch = true}));
    s.run(1.0f);
    EXPECT_TRUE(s.ads().calls().empty());
    s.remote().finish();
    EXPECT_EQ(s.adCalls("initialize app-1"), 1);
    EXPECT_EQ(s.adCalls("banner create"), 1);
}

TEST(RemoteSettingsHelperTest, ASecondHelperMakesNoSecondFetch) {
    GameRun s(phone());
    platform::GameObject::create("SecondRemote").add<RemoteSettingsHelper>();
    s.step();
    EXPECT_EQ(s.remote().fetches, 1);
    EXPECT_EQ(RemoteSettingsHelper::instance.get(), s.object("RemoteSettingsHelper").get<RemoteSettingsHelper>());
    EXPECT_THROW(s.object("SecondRemote"), std::runtime_error);  // it destroyed itself
}

}  // namespace
}  // namespace cardova
