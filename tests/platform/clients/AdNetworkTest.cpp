/*
 * Runs the local advert network inside a real engine and checks what a player would see and what
 * the game is told. Services carrying the network go into the engine; each test loads an advert,
 * lets simulated time pass frame by frame, shows the advert, then looks its overlay up in the
 * scene by object name. Rewarded video events are gathered in one list, so their order is checked
 * along with their number. The times used follow a load of one second, a video of five and a close
 * button that appears after three.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "platform/Clients.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Text.h"

namespace clienttest {
namespace {

using platform::GameObject;

// Only the failure switch is set. The other settings keep the defaults of LocalAdSettings, and the
// waits in the tests are chosen to fall just before or just after those times.
platform::Services withAdverts(bool failLoads) {
    platform::LocalAdSettings ads;
    ads.failLoads = failLoads;
    platform::Services s;
    s.adverts = std::make_unique<platform::LocalAdNetwork>(ads);
    return s;
}

// The engine with the local advert network, stepped at 1/60 s; the rewarded
// video's events written down in the order they arrive.
class AdNetworkTest : public ::testing::Test {
protected:
    // The scene is built before anything is shown, so the overlays have a scene to be found in.
    // Each listener's Subscription is kept in subs for as long as the fixture lives.
    explicit AdNetworkTest(bool failLoads = false) : engine(withAdverts(failLoads)) {
        engine.buildScene("Game", [](platform::Scene&) { GameObject::create("Screen"); });
        auto& v = video();
        subs.push_back(v.loaded.listen([this](platform::RewardedVideo&) { events.push_back("loaded"); }));
        subs.push_back(v.failedToLoad.listen([this](platform::RewardedVideo&, const std::string& m) {
            events.push_back("failed: " + m);
        }));
        subs.push_back(v.rewarded.listen([this](platform::RewardedVideo&, const platform::Reward&) {
            events.push_back("rewarded");
        }));
        subs.push_back(v.closed.listen([this](platform::RewardedVideo&) { events.push_back("closed"); }));
    }
    // Turns seconds into whole frames: 1.1 s is 66 frames. The added half rounds to the nearest
    // frame, so a float product just under a whole number does not lose one.
    void seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) engine.frame(1.0f / 60);
    }
    // The cast is unchecked; it holds because the fixture itself put a LocalAdNetwork into the
    // services.
    platform::LocalAdNetwork& network() { return static_cast<platform::LocalAdNetwork&>(platform::adverts()); }
    platform::RewardedVideo& video() { return platform::adverts().rewardedVideo(); }
    GameObject* find(const char* name) { return engine.scene().find(name); }
    // An overlay that was removed and one that is merely inactive both count as not shown.
    bool shown(const char* name) {
        GameObject* o = find(name);
        return o && o->activeInHierarchy();
    }
    // A failed ASSERT leaves only this helper, not the calling test, which goes on to its next
    // check.
    void press(const char* name) {
        GameObject* o = find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->get<platform::Button>()->press()) << name << " cannot be pressed";
    }
    // Needs the video overlay to be in the scene, since the label is used without a null check.
    std::string countdown() { return find("AdCountdown")->get<platform::Text>()->text; }

    // Members are destroyed in reverse order: the subscriptions, the events, the engine, and the
    // log capture last, so it is still there while the engine shuts down.
    enginetest::LogCapture log;
    platform::Engine engine;
    std::vector<std::string> events;
    std::vector<platform::Subscription> subs;  // declared after events: they go first
};

TEST_F(AdNetworkTest, ARewardedVideoLoadsInOneSecondAndPaysWhenWatchedToTheEnd) {
    video().loadAd({}, "rew-1");
    seconds(0.9f);
    EXPECT_FALSE(video().isLoaded());
    EXPECT_TRUE(events.empty());
    seconds(0.2f);
    EXPECT_TRUE(video().isLoaded());
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});

    video().show();
    EXPECT_FALSE(video().isLoaded()) << "a shown video is spent";
    ASSERT_TRUE(shown("AdRewardedVideo"));
    EXPECT_NE(find("AdRewardedVideo")->get<platform::Modal>(), nullptr);
    EXPECT_EQ(countdown(), "Reward in 5");
    seconds(2.0f);
    EXPECT_EQ(countdown(), "Reward in 3");
    // 5.1 s since the showing. The extra tenth is 6 frames, enough that rounding in the summed
    // frame times cannot hide the reward.
    seconds(3.1f);
    EXPECT_EQ(countdown(), "Reward earned!");
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "rewarded"}));
    EXPECT_TRUE(shown("AdRewardedVideo")) << "the player closes it";
    press("AdVideoCloseButton");
    EXPECT_FALSE(shown("AdRewardedVideo"));
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "rewarded", "closed"}));
}

TEST_F(AdNetworkTest, AVideoClosedBeforeTheCountdownEndsPaysNothing) {
    struct Case {
        float watched;
    };
    // Closed at once, midway, and at 294 of the 300 frames: even the last moments before the end
    // must not pay.
    for (Case c : {Case{0.0f}, Case{2.5f}, Case{4.9f}}) {
        SCOPED_TRACE(c.watched);
        events.clear();
        video().loadAd({}, "rew-1");
        seconds(1.1f);
        video().show();
        seconds(c.watched);
        press("AdVideoCloseButton");
        // Longer than the whole five-second countdown, so a timer that outlived its overlay would
        // have added "rewarded" to the list.
        seconds(6.0f);  // nothing is left running to pay later
        EXPECT_EQ(events, (std::vector<std::string>{"loaded", "closed"}));
    }
}

TEST_F(AdNetworkTest, ShowingWhatIsNotLoadedShowsNothing) {
    video().show();
    auto full = platform::adverts().createFullScreenAd("int-1");
    full->show();
    video().loadAd({}, "rew-1");
    video().show();  // still loading
    full->loadAd({});
    full->show();
    // Half the load time: both loads are still under way, so neither the early show calls nor the
    // loads have put anything on the screen or in the list.
    seconds(0.5f);
    EXPECT_FALSE(shown("AdRewardedVideo"));
    EXPECT_FALSE(shown("AdFullScreen"));
    EXPECT_TRUE(events.empty());
}

TEST_F(AdNetworkTest, AFullScreenAdvertCanBeClosedAfterThreeSecondsAndIsThenSpent) {
    auto full = platform::adverts().createFullScreenAd("int-1");
    full->loadAd({});
    seconds(1.1f);
    ASSERT_TRUE(full->isLoaded());
    full->show();
    EXPECT_FALSE(full->isLoaded());
    ASSERT_TRUE(shown("AdFullScreen"));
    EXPECT_NE(find("AdFullScreen")->get<platform::Modal>(), nullptr);
    seconds(2.9f);
    EXPECT_FALSE(shown("AdCloseButton"));
    seconds(0.2f);
    EXPECT_TRUE(shown("AdCloseButton"));
    press("AdCloseButton");
    EXPECT_FALSE(shown("AdFullScreen"));
    full->show();
    EXPECT_FALSE(shown("AdFullScreen")) << "nothing reloads after a showing";
}

TEST_F(AdNetworkTest, TheBannerShowsAtTheBottomOnceLoadedAndTakesNoInput) {
    auto banner = platform::adverts().createBanner("ban-1", platform::AdSize::Banner, platform::AdPosition::Bottom);
    banner->loadAd({});
    // Asking before the load has ended is remembered, unlike for the video and the full-screen
    // advert: the strip appears by itself once loaded.
    banner->show();
    EXPECT_FALSE(network().bannerShown());
    seconds(1.1f);
    ASSERT_TRUE(network().bannerShown());
    GameObject* strip = find("AdBanner");
    EXPECT_EQ(strip->get<platform::Modal>(), nullptr);
    // Centre minus half the height gives the lower edge, so the check holds for a strip of any
    // height.
    EXPECT_FLOAT_EQ(strip->anchoredPosition().y - strip->size().y / 2, -960.0f);
    banner->hide();
    EXPECT_FALSE(network().bannerShown());
    // Hiding keeps the loaded advert, so it comes back at once without a second load.
    banner->show();
    EXPECT_TRUE(network().bannerShown());
    banner.reset();
    EXPECT_FALSE(network().bannerShown()) << "a banner nobody holds is gone";
}

TEST_F(AdNetworkTest, ShownOverlaysStayOnTopOfANewSceneTheVideoAboveTheBanner) {
    auto banner = platform::adverts().createBanner("ban-1", platform::AdSize::Banner, platform::AdPosition::Bottom);
    video().loadAd({}, "rew-1");
    banner->loadAd({});
    seconds(1.1f);
    video().show();
    banner->show();  // shown later, still under the video
    engine.buildScene("Next", [](platform::Scene&) { GameObject::create("NewScreen"); });
    for (int frame = 0; frame < 3; ++frame) {
        engine.frame(1.0f / 60);
        // Later roots lie on top. At least three are needed: the new scene's own screen, the
        // banner, then the video. Several frames are checked so that an order which changes after
        // the first one is caught.
        const auto& roots = engine.scene().roots();
        ASSERT_GE(roots.size(), 3u);
        EXPECT_EQ(roots[roots.size() - 2]->name(), "AdBanner") << frame;
        EXPECT_EQ(roots.back()->name(), "AdRewardedVideo") << frame;
    }
    // With the three frames above this makes 303 since the showing, past the 300 that the video
    // lasts.
    seconds(5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "rewarded"})) << "the countdown survives the scene change";
}

// Holds a banner as the game's advert service does.
class BannerHolder : public platform::Component {
public:
    // The only owner once a test has assigned it, so destroying the component also destroys the
    // banner view.
    std::shared_ptr<platform::BannerView> banner;
};

TEST(AdNetworkTeardownTest, AShownBannerHeldByTheSceneGoesWithTheEngine) {
    platform::Engine engine(withAdverts(false));
    engine.buildScene("Game", [](platform::Scene&) { GameObject::create("Ads").add<BannerHolder>(); });
    auto* holder = engine.findObjectOfType<BannerHolder>();
    holder->banner = platform::adverts().createBanner("b", platform::AdSize::Banner, platform::AdPosition::Bottom);
    holder->banner->loadAd({});
    holder->banner->show();
    // 70 frames are about 1.17 s, past the one-second load.
    for (int i = 0; i < 70; ++i) engine.frame(1.0f / 60);
    EXPECT_TRUE(static_cast<platform::LocalAdNetwork&>(platform::adverts()).bannerShown());
    engine.buildScene("Next", [](platform::Scene&) {});  // the holder goes; the strip goes with its banner
    EXPECT_FALSE(static_cast<platform::LocalAdNetwork&>(platform::adverts()).bannerShown());
    auto& last = GameObject::create("MoreAds").add<BannerHolder>();
    last.banner = platform::adverts().createBanner("b", platform::AdSize::Banner, platform::AdPosition::Bottom);
    last.banner->loadAd({});
    last.banner->show();
    for (int i = 0; i < 70; ++i) engine.frame(1.0f / 60);
    EXPECT_TRUE(static_cast<platform::LocalAdNetwork&>(platform::adverts()).bannerShown());
    // The engine now ends with this banner shown and held by the scene.
}

class FailingAdNetworkTest : public AdNetworkTest {
protected:
    // Only the flag differs, so every load in these tests runs its normal time and then fails.
    FailingAdNetworkTest() : AdNetworkTest(true) {}
};

TEST_F(FailingAdNetworkTest, EveryLoadFailsAfterTheLoadTime) {
    video().loadAd({}, "rew-1");
    auto full = platform::adverts().createFullScreenAd("int-1");
    full->loadAd({});
    auto banner = platform::adverts().createBanner("ban-1", platform::AdSize::Banner, platform::AdPosition::Bottom);
    banner->loadAd({});
    // The request to show is pending when the load fails, and must not bring up an empty strip.
    banner->show();
    seconds(1.1f);
    // Only the video's events are listened to; the other two failures show in isLoaded and
    // bannerShown.
    EXPECT_EQ(events, std::vector<std::string>{"failed: no advert to show for rew-1"});
    EXPECT_FALSE(video().isLoaded());
    EXPECT_FALSE(full->isLoaded());
    EXPECT_FALSE(network().bannerShown());
}

}  // namespace
}  // namespace clienttest
