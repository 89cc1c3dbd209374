#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "platform/Application.h"
#include "platform/BuildVersion.h"
#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/remote/FakeRemoteConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Modal.h"
#include "player/GameGlobal.h"
#include "screens/InGamePopup.h"
#include "screens/SubScreenPopup.h"
#include "services/RemoteSettingsHelper.h"

namespace cardova {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The real menu scene, started with a released version as the remote
// settings would give it and local store links.
class Menu {
public:
    explicit Menu(const std::string& released = "", const std::string& running = "") {
        GameGlobal::resetStatics();
        platform::Services services;
        services.prefs = std::make_unique<platform::MemoryPreferenceStore>();
        services.random = std::make_unique<platform::StdRandom>(5);
        services.version = running;  // empty: the build's
        auto links = std::make_unique<platform::LoggingLinkOpener>();
        links_ = links.get();
        services.links = std::move(links);
        services.settings.storeLink = "market://details?id=test.cardova";
        services.settings.storeWebLink = "http://127.0.0.1/store/test.cardova";
        auto remote = std::make_unique<platform::FakeRemoteConfig>();
        if (!released.empty()) remote->set("Version", released);  // empty: the key is absent
        services.remoteConfig = std::move(remote);
        engine_ = std::make_unique<platform::Engine>(std::move(services));
        content::registerScenes(*engine_);
        engine_->loadSceneNow("MenuScene");
        engine_->frame(kFrame);
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) engine_->frame(kFrame);
    }
    platform::GameObject& object(const std::string& name) {
        platform::GameObject* obj = engine_->scene().find(name);
        if (!obj) throw std::runtime_error("no object " + name);
        return *obj;
    }
    bool press(const std::string& name) { return object(name).get<platform::Button>()->press(); }
    bool shown(const std::string& name) { return object(name).activeSelf(); }
    int sounds(const std::string& clip) const {
        int n = 0;
        if (auto* silent = dynamic_cast<platform::SilentAudioDevice*>(&engine_->audio()))
            for (const auto& p : silent->played()) n += p.clip == clip ? 1 : 0;
        return n;
    }
    platform::Engine& engine() { return *engine_; }
    const std::vector<std::string>& links() const { return links_->opened(); }

private:
    std::unique_ptr<platform::Engine> engine_;
    platform::LoggingLinkOpener* links_ = nullptr;
};

TEST(VersionCheck, TheUpdatePopupOpensOnlyForANewerRelease) {
    struct Case {
        std::string running, released;
        bool opens;
    };
    const Case cases[] = {
        {"1.2.0", "1.2.0", false},
        {"1.2.0", "", false},  // fetch failed or no key: nothing to say to an offline player
        {"1.2.0", "1.2.1", true},
        {"1.2.0", "1.10", true},  // numbers, not text: 10 comes after 2
        {"1.10.0", "1.9.9", false},
        {"1.2.0", "1.1.9", false},  // an older release, or a stale remote document
        {"2.0", "1.99999999999999999999", false},  // wider than any integer type
        {"1.2", "1.2.0", false},   // a missing number is 0
        {"1.2", "1.2.0.1", true},
        {"1.2.0", "01.02", false},  // leading zeros count for nothing
        {"1.2.0", "2.0-beta", true},  // not dotted numbers: any known difference
        {"1.2.0", " 1.2.0", true},
        {"1.2.0", "1..3", true},
        {"dev", "dev", false},
        {"dev", "1.0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("running '" + c.running + "', released '" + c.released + "'");
        Menu menu(c.released, c.running);
        EXPECT_EQ(platform::Application::version(), c.running);
        menu.run(0.4f);
        EXPECT_EQ(menu.shown("UpdatePopup"), c.opens);
        EXPECT_TRUE(menu.links().empty());
    }
}

TEST(VersionCheck, TheBuildsOwnVersionIsComparedWhenNoneIsGiven) {
    const std::string running = platform::kBuildVersion;
    ASSERT_FALSE(running.empty());
    for (const auto& [released, opens] : {std::pair{running, false}, std::pair{"999." + running, true}}) {
        Menu menu(released);
        menu.run(0.4f);
        EXPECT_EQ(menu.shown("UpdatePopup"), opens) << released;
    }
}

TEST(UpdatePopup, UpdateOpensTheStoreAppThenTheStorePageAndStaysOpen) {
    Menu menu("2.0.0");
    menu.run(0.4f);
    ASSERT_TRUE(menu.press("UpdateButton"));
    ASSERT_TRUE(menu.press("UpdateButton"));
    const std::vector<std::string> expected{"market://details?id=test.cardova", "http://127.0.0.1/store/test.cardova",
                                            "market://details?id=test.cardova", "http://127.0.0.1/store/test.cardova"};
    EXPECT_EQ(menu.links(), expected);
    EXPECT_EQ(menu.sounds("ButtonSound"), 2);
    menu.run(1.0f);
    EXPECT_TRUE(menu.shown("UpdatePopup"));
}

TEST(ExitPopup, QuitButtonOpensItConfirmQuitsAndCancelCloses) {
    {
        Menu menu;
        ASSERT_TRUE(menu.press("QuitButton"));
        menu.run(0.6f);
        EXPECT_TRUE(menu.shown("ExitPopup"));
        ASSERT_TRUE(menu.press("CancelButton"));
        menu.run(0.3f);
        EXPECT_FALSE(menu.shown("ExitPopup"));
        EXPECT_FALSE(menu.engine().quitRequested());
    }
    {
        Menu menu;
        ASSERT_TRUE(menu.press("QuitButton"));
        menu.run(0.6f);
        const int clicks = menu.sounds("ButtonSound");
        ASSERT_TRUE(menu.press("YesButton"));
        EXPECT_TRUE(menu.engine().quitRequested());
        EXPECT_EQ(menu.sounds("ButtonSound"), clicks);  // at once, no sound
    }
}

TEST(NoInternetPopup, OkAsksForOneCheckAtOnceAndOneWhenHidden) {
    Menu menu;
    InGamePopup& popup = *SubScreenPopup::Instance()->inGamepopup;
    int checks = 0;
    platform::Subscription sub = popup.checkConnectionWanted.listen([&] { ++checks; });
    popup.showInternetPopup();
    menu.run(0.5f);
    EXPECT_TRUE(menu.shown("NoInternetPopup"));
    ASSERT_TRUE(menu.press("OkButton"));
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(menu.shown("NoInternetPopup"));
    menu.run(0.05f);
    EXPECT_FALSE(menu.shown("NoInternetPopup"));
    EXPECT_EQ(checks, 2);
}

TEST(HomeButtons, ShopAndSocialEachOpenTheirOwnPopup) {
    struct Case {
        const char* button;
        const char* popup;
    };
    for (const Case& c : {Case{"ShopButton", "ShopScreen"}, Case{"SocialButton", "SocialScreen"}}) {
        SCOPED_TRACE(c.button);
        Menu menu;
        const int clicks = menu.sounds("ButtonSound");
        ASSERT_TRUE(menu.press(c.button));
        menu.run(0.6f);
        EXPECT_EQ(menu.sounds("ButtonSound"), clicks + 1);
        for (const auto& popup : menu.object("Popups").children())
            if (popup->get<platform::Modal>()) {
                EXPECT_EQ(popup->activeSelf(), popup->name() == c.popup) << popup->name();
            }
    }
}

}  // namespace
}  // namespace cardova
