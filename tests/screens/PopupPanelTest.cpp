/*
 * Pins down when popups grow, shrink, hide and click, counted in frames at 60 a second. A table
 * drives each listed screen of the real menu scene through open, close and reopen, and two further
 * tests overlap an opening or a second close with a pending hide. The SlidingAlert tests need no
 * menu: they build a tiny scene and call slideAlert on it directly. Checks sit a frame or so
 * either side of each expected moment, so changing a duration in the game means changing it here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/Scenes.h"
#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Modal.h"
#include "player/GameGlobal.h"
#include "player/LevelUpScript.h"
#include "screens/InGamePopup.h"
#include "screens/PlayerProfile.h"
#include "screens/PopupScript.h"
#include "screens/PopupPanel.h"
#include "screens/SubScreenPopup.h"
#include "support/GameRun.h"

namespace cardova {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Rounds to the nearest frame: 0.4 s is 24 frames, and 0.001 s is 0.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

// The real menu scene, with a record of the sounds played.
using Menu = testing::GameRun;
const testing::RunStart kStart{.seed = 3};

// These three open through the hub instead of a button press. The hub is looked up at the call, so
// a Menu must be alive; the unnamed parameter is there to fit PopupRow::open.
void openLevelUp(Menu&) { SubScreenPopup::Instance()->levelupScreen->OpenScreen(); }
void openUpdate(Menu&) { SubScreenPopup::Instance()->popupScriptRef->openScreen(); }
void openNoInternet(Menu&) { SubScreenPopup::Instance()->inGamepopup->showInternetPopup(); }

// One row per popup screen of the menu scene: how the player opens and closes
// it and what its opening and closing must look like.
struct PopupRow {
    const char* screen;  // the screen's object
    std::function<void(Menu&)> open;
    const char* closeButton;  // on the panel
    // The hide delay runs from the close press and is separate from the shrink. LevelUpScreen is
    // hidden 0.5 s after its shrink ends, while DailyOffers is hidden at 0.2 s of a 0.5 s shrink.
    float openSeconds, closeSeconds, inactiveAfter;
    int clicks;  // "ButtonSound" plays on the close press
};

const PopupRow kRows[] = {
    {"ProfileScreen", [](Menu& m) { m.press("ProfileButton"); }, "CloseButton", 0.5f, 0.5f, 0.4f, 1},
    // The continue button clicks itself, then the closing clicks.
    {"MissionsScreen", [](Menu& m) { m.press("MissionButton"); }, "ContinueButton", 0.5f, 0.5f, 0.4f, 2},
    {"LevelUpScreen", openLevelUp, "CloseButton", 0.5f, 0.5f, 1.0f, 1},
    {"DailyOffers", [](Menu& m) { m.press("AdButton"); }, "CloseButton", 0.5f, 0.5f, 0.2f, 1},
    {"ExitPopup", [](Menu& m) { m.press("QuitButton"); }, "CancelButton", 0.5f, 0.5f, 0.2f, 1},
    {"UpdatePopup", openUpdate, "LaterButton", 0.3f, 0.3f, 0.3f, 0},
    {"NoInternetPopup", openNoInternet, "OkButton", 0.4f, 0.4f, 0.001f, 1},
    {"SettingsScreen", [](Menu& m) { m.press("SettingsButton"); }, "CloseButton", 0.5f, 0.5f, 0.4f, 1},
    {"HelpScreen", [](Menu& m) { m.press("HelpButton"); }, "CloseButton", 0.5f, 0.5f, 0.4f, 1},
};

TEST(PopupPanels, EachScreenOpensAndClosesOnItsOwnTimes) {
    for (const PopupRow& row : kRows) {
        SCOPED_TRACE(row.screen);
        // A new run for each row, so that no open screen or sound count carries over from the row
        // before.
        Menu menu(kStart);
        platform::GameObject& root = menu.object(row.screen);
        platform::GameObject& content = menu.panel(row.screen);
        ASSERT_FALSE(root.activeSelf());
        EXPECT_NE(root.get<platform::Modal>(), nullptr);

        row.open(menu);
        EXPECT_TRUE(root.activeSelf());
        // For 0.5 s this is 27 of 30 frames: large but still growing. The 4 frames below reach 31,
        // one past the end, where the scale must be exactly one.
        menu.step(frames(row.openSeconds) - 3);
        EXPECT_GT(content.localScale().x, 0.5f);
        EXPECT_LT(content.localScale().x, 1.0f);
        menu.step(4);
        EXPECT_EQ(content.localScale(), platform::Vec3::one());

        // Counted after the opening, so a click made by the opening button is left out.
        const int before = menu.soundCount("ButtonSound");
        ASSERT_TRUE(menu.pressOn(row.screen, row.closeButton));
        EXPECT_EQ(menu.soundCount("ButtonSound") - before, row.clicks);
        // For 0.4 s this is 23 frames, with the screen still active; 2 more make 25, one past the
        // 24 at which it hides.
        menu.step(frames(row.inactiveAfter) - 1);
        EXPECT_TRUE(root.activeSelf());
        menu.step(2);
        EXPECT_FALSE(root.activeSelf());
        // Hidden while still shrinking when its delay is shorter than the shrink.
        if (row.inactiveAfter < row.closeSeconds) {
            EXPECT_GT(content.localScale().x, 0.0f);
        }
        // The shrink has to reach zero even on rows whose screen was hidden partway through it.
        menu.step(frames(row.closeSeconds));
        EXPECT_EQ(content.localScale(), platform::Vec3::zero());

        // A second opening grows from where the closing left it.
        row.open(menu);
        menu.step(frames(row.openSeconds) + 1);
        EXPECT_TRUE(root.activeSelf());
        EXPECT_EQ(content.localScale(), platform::Vec3::one());
    }
}

// LevelUpScreen suits this test because its hide comes at 1.0 s, well after the 0.5 s shrink,
// which leaves a gap to reopen in.
TEST(PopupPanels, OpeningAgainWhileACloseIsPendingKeepsTheScreenOpen) {
    Menu menu(kStart);
    platform::GameObject& root = menu.object("LevelUpScreen");
    openLevelUp(menu);
    menu.step(frames(0.6f));
    ASSERT_TRUE(menu.pressClose("LevelUpScreen"));
    menu.step(frames(0.6f));  // shrunk, not yet hidden
    ASSERT_TRUE(root.activeSelf());
    openLevelUp(menu);
    // The first close was due to hide the screen 0.4 s into this wait (1.0 - 0.6). Waiting 1.5 s
    // goes well past that, so a hide left pending would show.
    menu.step(frames(1.5f));
    EXPECT_TRUE(root.activeSelf());
    EXPECT_EQ(menu.panel("LevelUpScreen").localScale(), platform::Vec3::one());
    // It still closes normally afterwards.
    ASSERT_TRUE(menu.pressClose("LevelUpScreen"));
    menu.step(frames(1.0f) + 1);
    EXPECT_FALSE(root.activeSelf());
}

// The screen hides 0.4 s after a close. The second close comes at 0.2 s, and the check at 25
// frames, just past 0.4 s; a delay restarted by the second close would keep the screen up until
// 0.6 s.
TEST(PopupPanels, ASecondCloseWhilePendingHidesOnTheFirstDelay) {
    Menu menu(kStart);
    platform::GameObject& root = menu.object("ProfileScreen");
    menu.press("ProfileButton");
    menu.step(frames(0.6f));
    const int before = menu.soundCount("ButtonSound");
    ASSERT_TRUE(menu.pressClose("ProfileScreen"));
    menu.step(frames(0.2f));
    SubScreenPopup::Instance()->playerProfile->closeScreen();
    // The second close still clicks, although the hide is already pending.
    EXPECT_EQ(menu.soundCount("ButtonSound") - before, 2);
    menu.step(frames(0.2f) + 1);
    EXPECT_FALSE(root.activeSelf());
}

TEST(SlidingAlert, ShownTwiceTheFirstSequenceStillHidesAndResetsItOnTime) {
    platform::Engine engine;
    platform::GameObject* alertObj = nullptr;
    platform::Component* owner = nullptr;
    engine.buildScene("Alert", [&](platform::Scene&) {
        platform::GameObject& screen = platform::GameObject::create("Offer");
        // The Modal is here to give slideAlert a component as its owner.
        owner = &screen.add<platform::Modal>();
        alertObj = &platform::GameObject::create("Alert", &screen);
        alertObj->SetActive(false);
    });
    engine.frame(kFrame);
    platform::GameObject& alert = *alertObj;

    // The same object is passed twice: it is both the one shown and hidden and the one that
    // slides.
    slideAlert(*owner, alert, alert, popups::adsSwitchedOff);
    EXPECT_TRUE(alert.activeSelf());
    for (int i = 0; i < frames(0.5f); ++i) engine.frame(kFrame);
    const float halfway = alert.anchoredPosition().y;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 500.0f);

    slideAlert(*owner, alert, alert, popups::adsSwitchedOff);
    // 30 frames before the second showing and 31 after it make 61, one past the first showing's
    // 60.
    for (int i = 0; i < frames(0.5f) + 1; ++i) engine.frame(kFrame);
    // One second after the first showing it is hidden, though the second slide runs on.
    EXPECT_FALSE(alert.activeSelf());

    // This brings the count to 91, one past the end of the second showing's own second (30 + 60),
    // so the alert must now be at rest at the origin.
    for (int i = 0; i < frames(0.5f); ++i) engine.frame(kFrame);
    EXPECT_FALSE(alert.activeSelf());
    EXPECT_EQ(alert.localPosition(), platform::Vec3::zero());

    // The next showing slides from the origin again.
    slideAlert(*owner, alert, alert, popups::adsSwitchedOff);
    for (int i = 0; i < frames(0.5f); ++i) engine.frame(kFrame);
    EXPECT_TRUE(alert.activeSelf());
    EXPECT_GT(alert.anchoredPosition().y, 0.0f);
    EXPECT_LT(alert.anchoredPosition().y, 500.0f);
    for (int i = 0; i < frames(0.5f) + 1; ++i) engine.frame(kFrame);
    EXPECT_FALSE(alert.activeSelf());
    EXPECT_EQ(alert.localPosition(), platform::Vec3::zero());
}

TEST(SlidingAlert, HomeAlertMovesOneObjectAndHidesAnother) {
    platform::Engine engine;
    platform::GameObject *label = nullptr, *moved = nullptr;
    platform::Component* owner = nullptr;
    engine.buildScene("Alert", [&](platform::Scene&) {
        platform::GameObject& home = platform::GameObject::create("Home");
        owner = &home.add<platform::Modal>();
        label = &platform::GameObject::create("AlertLabel", &home);
        // A child of the label, so it appears and disappears with it while sliding on its own.
        moved = &platform::GameObject::create("AlertTween", label);
        label->SetActive(false);
    });
    engine.frame(kFrame);
    // The first object is the one shown and hidden, the second the one that slides.
    slideAlert(*owner, *label, *moved, popups::notSignedIn);
    EXPECT_TRUE(label->activeSelf());
    // Still shown at 84 frames and hidden by 96, which puts the hide between 1.4 s and 1.6 s.
    for (int i = 0; i < frames(1.4f); ++i) engine.frame(kFrame);
    EXPECT_TRUE(label->activeSelf());
    for (int i = 0; i < frames(0.2f); ++i) engine.frame(kFrame);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_GT(moved->anchoredPosition().y, 250.0f);  // the label is reset, the moved element is not
    EXPECT_EQ(label->localPosition(), platform::Vec3::zero());
}

}  // namespace
}  // namespace cardova
