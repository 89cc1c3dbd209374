/*
 * Drives the home scene by pressing its buttons and letting time run, then checks which popups are
 * shown, which links were opened and how often the button sound played. Tests get their menu from
 * started, which sets the released and running versions before the scene begins, because the
 * version check belongs to the start. Popups open and close over time, so most checks come after a
 * short run; those made straight after a press cover what must happen at once.
 */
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
#include "support/GameRun.h"

namespace cardova {
namespace {

// The real menu scene, started with a released version as the remote
// settings would give it (empty: the key is absent) and local store links.
testing::GameRun started(const std::string& released = "", const std::string& running = "") {
    testing::RunStart start;
    start.released = released;
    start.running = running;  // empty: the build's
    platform::Services services;
    services.settings.storeLink = "market://details?id=test.cardova";
    services.settings.storeWebLink = "http://127.0.0.1/store/test.cardova";
    return testing::GameRun(start, std::move(services));
}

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
        // Each case needs its own menu, since the versions are fixed when the run starts.
        auto menu = started(c.released, c.running);
        EXPECT_EQ(platform::Application::version(), c.running);
        menu.run(0.4f);
        EXPECT_EQ(menu.shown("UpdatePopup"), c.opens);
        // Showing the popup must not open a link by itself; that waits for a press.
        EXPECT_TRUE(menu.links().opened().empty());
    }
}

TEST(VersionCheck, TheBuildsOwnVersionIsComparedWhenNoneIsGiven) {
    const std::string running = platform::kBuildVersion;
    ASSERT_FALSE(running.empty());
    // The prefix makes 999 the first number, so the release is newer whatever the build's later
    // numbers are, and this test needs no change when the build's version does.
    for (const auto& [released, opens] : {std::pair{running, false}, std::pair{"999." + running, true}}) {
        auto menu = started(released);
        menu.run(0.4f);
        EXPECT_EQ(menu.shown("UpdatePopup"), opens) << released;
    }
}

TEST(UpdatePopup, UpdateOpensTheStoreAppThenTheStorePageAndStaysOpen) {
    auto menu = started("2.0.0");
    menu.run(0.4f);
    ASSERT_TRUE(menu.press("UpdateButton"));
    // The second press comes with no frame between, and must do the whole job again: two presses
    // give four links, app before page each time.
    ASSERT_TRUE(menu.press("UpdateButton"));
    const std::vector<std::string> expected{"market://details?id=test.cardova", "http://127.0.0.1/store/test.cardova",
                                            "market://details?id=test.cardova", "http://127.0.0.1/store/test.cardova"};
    EXPECT_EQ(menu.links().opened(), expected);
    EXPECT_EQ(menu.soundCount("ButtonSound"), 2);
    // A full second is long enough for a closing popup to be gone, so still being shown means it
    // was never closed.
    menu.run(1.0f);
    EXPECT_TRUE(menu.shown("UpdatePopup"));
}

TEST(ExitPopup, QuitButtonOpensItConfirmQuitsAndCancelCloses) {
    {
        auto menu = started();
        ASSERT_TRUE(menu.press("QuitButton"));
        menu.run(0.6f);
        EXPECT_TRUE(menu.shown("ExitPopup"));
        ASSERT_TRUE(menu.press("CancelButton"));
        menu.run(0.3f);
        EXPECT_FALSE(menu.shown("ExitPopup"));
        // Cancelling must leave no request to quit behind.
        EXPECT_FALSE(menu.engine().quitRequested());
    }
    {
        auto menu = started();
        ASSERT_TRUE(menu.press("QuitButton"));
        menu.run(0.6f);
        // The count is taken after QuitButton has had its own click, so only a sound from
        // YesButton could change it.
        const int clicks = menu.soundCount("ButtonSound");
        ASSERT_TRUE(menu.press("YesButton"));
        // No frame runs after the press, so the request must be made inside the button's handler.
        EXPECT_TRUE(menu.engine().quitRequested());
        EXPECT_EQ(menu.soundCount("ButtonSound"), clicks);  // at once, no sound
    }
}

TEST(NoInternetPopup, OkAsksForOneCheckAtOnceAndOneWhenHidden) {
    auto menu = started();
    // The popup is reached through the hub's static instance, so the menu has to be started first.
    InGamePopup& popup = *SubScreenPopup::Instance()->inGamepopup;
    int checks = 0;
    platform::Subscription sub = popup.checkConnectionWanted.listen([&] { ++checks; });
    popup.showInternetPopup();
    menu.run(0.5f);
    EXPECT_TRUE(menu.shown("NoInternetPopup"));
    ASSERT_TRUE(menu.press("OkButton"));
    // The first check is asked for within the press, while the popup is still shown. The second
    // comes only once the short run below has hidden it, which makes two in all.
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
        auto menu = started();
        // Sounds are compared with this count, so one played while the menu started doesn't
        // matter.
        const int clicks = menu.soundCount("ButtonSound");
        ASSERT_TRUE(menu.press(c.button));
        menu.run(0.6f);
        EXPECT_EQ(menu.soundCount("ButtonSound"), clicks + 1);
        // Looking through all the modal popups, not just the wanted one, also catches a button
        // that opens a second popup. Children without a Modal are passed over, as they may be
        // active for other reasons.
        for (const auto& popup : menu.object("Popups").children())
            if (popup->get<platform::Modal>()) {
                EXPECT_EQ(popup->activeSelf(), popup->name() == c.popup) << popup->name();
            }
    }
}

}  // namespace
}  // namespace cardova
