// An open popup takes every press, tap and key; and one rule decides what the
// dump lists and what presses, taps and keys can reach.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "DemoInputFixture.h"
#include "DemoScene.h"
#include "app/ButtonLocator.h"
#include "app/InputRouter.h"
#include "app/ScreenDump.h"
#include "platform/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Modal.h"

namespace {

using cardova::app::ButtonLocator;
using cardova::app::InputRouter;
using Outcome = ButtonLocator::Outcome;
using platform::GameObject;
using testing::HasSubstr;
using testing::Not;

constexpr platform::Vec2 kDeal{345, -710}, kClose{0, 0};

// The demo scene's popup, made small (it no longer shades the table) and modal.
void makeModal(apptest::DemoScene& scene) {
    scene.popup->setSize({400, 300});
    scene.popup->add<platform::Modal>();
}

class ModalTest : public apptest::DemoInputFixture {};

TEST_F(ModalTest, AnOpenPopupTakesEveryPressTapAndKeyButTheBackKey) {
    makeModal(scene);
    scene.popup->SetActive(true);
    key(SDLK_RETURN);
    key(SDLK_p);
    tap(kDeal);  // the small popup leaves the deal button in view
    EXPECT_EQ(ButtonLocator::press(engine.scene(), "DealButton"), Outcome::UnderPopup);
    EXPECT_EQ(scene.presses("DealButton"), 0);
    EXPECT_EQ(scene.presses("SplitButton"), 0);
    tap(kClose);
    EXPECT_EQ(ButtonLocator::press(engine.scene(), "CloseButton"), Outcome::Pressed);
    EXPECT_EQ(scene.presses("CloseButton"), 2);

    input.keyDown(SDLK_ESCAPE);
    deliver();
    EXPECT_TRUE(platform::Input::GetKey(platform::KeyCode::Escape)) << "the back key still reaches the game";

    // Shrunk to nothing (closed by its tween), the popup lets the table have its input again.
    scene.popup->setLocalScale(platform::Vec3::zero());
    key(SDLK_RETURN);
    tap(kDeal);
    EXPECT_EQ(scene.presses("DealButton"), 2);
}

TEST_F(ModalTest, OfTwoOpenPopupsTheOneDrawnLastTakesTheInput) {
    makeModal(scene);
    scene.popup->SetActive(true);
    GameObject& second = GameObject::create("Second");
    second.setSize({300, 200});
    second.setAnchoredPosition({0, 400});
    second.add<platform::Modal>();
    GameObject& ok = GameObject::create("SecondOk", &second);
    ok.setSize({200, 100});
    int secondPresses = 0;
    ok.add<platform::Button>().onClick([&] { ++secondPresses; });
    deliver();
    tap(kClose);
    tap({0, 400});
    EXPECT_EQ(scene.presses("CloseButton"), 0);
    EXPECT_EQ(secondPresses, 1);
    std::string why;
    EXPECT_EQ(ButtonLocator::press(engine.scene(), "CloseButton", &why), Outcome::UnderPopup);
    EXPECT_EQ(why, "CloseButton is under the open popup Second");
}

TEST_F(ModalTest, APopupOpeningOverTheFieldBeingEditedEndsTheEdit) {
    makeModal(scene);
    scene.field->gameObject().setAnchoredPosition({0, -400});  // clear of the popup
    tap({0, -400});
    ASSERT_EQ(input.editing(), scene.field.get());
    scene.popup->SetActive(true);
    input.text("Zed");
    deliver();
    EXPECT_EQ(scene.field->text, "");
    EXPECT_EQ(input.editing(), nullptr);
}

// Every way an element can be out of a player's sight, against the three that must agree on it:
// the dump lists a button exactly when a press by name or a tap on it can reach it.
TEST(VisibilityRuleTest, DumpPressAndTapAgreeOnWhatIsShown) {
    struct Case {
        const char* what;
        const char* button;
        platform::Vec2 at;
        std::function<void(apptest::DemoScene&)> setUp;
        Outcome outcome;
    };
    auto cover = [](apptest::DemoScene&) {
        GameObject& sheet = GameObject::create("Sheet");  // drawn after the table
        sheet.setAnchoredPosition(kDeal);
        sheet.setSize({240, 140});
        sheet.add<platform::Image>().sprite = "white";
    };
    const Case cases[] = {
        {"shown", "DealButton", kDeal, nullptr, Outcome::Pressed},
        {"hidden", "HitButton", {345, -640}, nullptr, Outcome::Hidden},
        {"zero size", "DealButton", kDeal, [](apptest::DemoScene& s) { s.object("DealButton").setSize({0, 110}); },
         Outcome::ZeroSize},
        {"zero scale", "DealButton", kDeal,
         [](apptest::DemoScene& s) { s.object("DealButton").setLocalScale({1, 0, 1}); }, Outcome::ZeroSize},
        {"a popup at scale 0", "CloseButton", kClose,
         [](apptest::DemoScene& s) {
             makeModal(s);
             s.popup->SetActive(true);
             s.popup->setLocalScale(platform::Vec3::zero());
         },
         Outcome::ZeroSize},
        {"under it, the table", "DealButton", kDeal,
         [](apptest::DemoScene& s) {
             makeModal(s);
             s.popup->SetActive(true);
             s.popup->setLocalScale(platform::Vec3::zero());
         },
         Outcome::Pressed},
        {"off the screen", "DoubleDownButton", {645, -640}, nullptr, Outcome::OffScreen},
        {"covered by an opaque picture", "DealButton", kDeal, cover, Outcome::Covered},
        {"under an open popup", "DealButton", kDeal,
         [](apptest::DemoScene& s) {
             makeModal(s);
             s.popup->SetActive(true);
         },
         Outcome::UnderPopup},
        {"inside the open popup", "CloseButton", kClose,
         [](apptest::DemoScene& s) {
             makeModal(s);
             s.popup->SetActive(true);
         },
         Outcome::Pressed},
        {"not interactive", "StandButton", {345, -780}, nullptr, Outcome::NotInteractive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Engine engine;
        apptest::DemoScene scene(engine);
        if (c.setUp) c.setUp(scene);
        engine.frame(1.0f / 60);
        const std::string dump = cardova::app::dumpScreen(engine.scene());
        const bool listed = dump.find("button " + std::string(c.button) + "\n") != std::string::npos ||
                            dump.find("button " + std::string(c.button) + " (not interactive)\n") != std::string::npos;
        const Outcome outcome = ButtonLocator::press(engine.scene(), c.button);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(listed, outcome == Outcome::Pressed || outcome == Outcome::NotInteractive) << dump;
        // A tap at its place reaches it on the same terms.
        const int pressed = scene.presses(c.button);
        InputRouter input(engine);
        input.pointerDown(c.at);
        input.pointerUp(c.at);
        engine.frame(1.0f / 60);
        EXPECT_EQ(scene.presses(c.button) - pressed, outcome == Outcome::Pressed ? 1 : 0);
    }
}

}  // namespace
