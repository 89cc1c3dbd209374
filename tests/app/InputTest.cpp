/*
 * Feeds keys, typed text and pointer events to the input router over the demo scene and checks
 * which buttons count a press. Events are queued first and take effect when they are delivered, so
 * a test can line up several and look at the joint result. Other tests press buttons by name
 * through ButtonLocator, which reports an outcome, and the last one checks the letterbox
 * arithmetic between window pixels and canvas units without a scene.
 */
#include <gtest/gtest.h>

#include "DemoInputFixture.h"
#include "DemoScene.h"
#include "app/ButtonLocator.h"
#include "app/HitTest.h"
#include "app/InputRouter.h"
#include "app/Shortcuts.h"
#include "platform/Input.h"
#include "platform/render/Letterbox.h"
#include "platform/ui/Text.h"

namespace {

using cardova::app::ButtonLocator;
using cardova::app::InputRouter;
using Outcome = ButtonLocator::Outcome;

class InputTest : public apptest::DemoInputFixture {};

// Rows with 0 presses still map to a button; it is the button's state in the scene that keeps the
// press from landing.
TEST_F(InputTest, ShortcutKeysPressTheirButtonsOnlyWhenAPlayerCould) {
    struct Case {
        SDL_Keycode key;
        const char* button;
        int presses;  // 0: hidden, not interactive or off the canvas
    };
    const Case cases[] = {
        {SDLK_RETURN, "DealButton", 1},   {SDLK_SPACE, "DealButton", 1},     {SDLK_KP_ENTER, "DealButton", 1},
        {SDLK_h, "HitButton", 0},         {SDLK_s, "StandButton", 0},        {SDLK_d, "DoubleDownButton", 0},
        {SDLK_p, "SplitButton", 1},       {SDLK_r, "SurrenderButton", 1},    {SDLK_PLUS, "PlusBetButton", 1},
        {SDLK_EQUALS, "PlusBetButton", 1}, {SDLK_KP_PLUS, "PlusBetButton", 1}, {SDLK_MINUS, "MinusBetButton", 1},
        {SDLK_KP_MINUS, "MinusBetButton", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        EXPECT_EQ(cardova::app::Shortcuts::buttonFor(c.key), c.button);
        // Presses are compared as a difference because several keys share a button: by the third
        // row DealButton already has two.
        int before = scene.presses(c.button);
        key(c.key);
        EXPECT_EQ(scene.presses(c.button) - before, c.presses);
    }
    EXPECT_EQ(cardova::app::Shortcuts::buttonFor(SDLK_q), "");
}

TEST_F(InputTest, ShortcutActsOnceItsButtonIsShownAgain) {
    key(SDLK_h);
    EXPECT_EQ(scene.presses("HitButton"), 0);
    scene.object("HitButton").SetActive(true);
    key(SDLK_h);
    EXPECT_EQ(scene.presses("HitButton"), 1);
    scene.object("Table").SetActive(false);  // the whole table hidden
    key(SDLK_h);
    EXPECT_EQ(scene.presses("HitButton"), 1);
}

TEST_F(InputTest, EscapeIsTheBackKeyHeldUntilReleased) {
    input.keyDown(SDLK_ESCAPE);
    EXPECT_FALSE(platform::Input::GetKey(platform::KeyCode::Escape)) << "not before the frame's input phase";
    deliver();
    EXPECT_TRUE(platform::Input::GetKey(platform::KeyCode::Escape));
    EXPECT_TRUE(platform::Input::GetKeyDown(platform::KeyCode::Escape));
    // endFrame drops only the just-pressed state; the key itself stays held until keyUp is
    // delivered.
    platform::Input::endFrame();
    EXPECT_FALSE(platform::Input::GetKeyDown(platform::KeyCode::Escape));
    input.keyUp(SDLK_ESCAPE);
    deliver();
    EXPECT_FALSE(platform::Input::GetKey(platform::KeyCode::Escape));
}

TEST_F(InputTest, TapPressesTheTopmostButtonAndAPopupShieldsTheTable) {
    tap({345, -710});
    EXPECT_EQ(scene.presses("DealButton"), 1);
    tap({345, -780});  // not interactive
    tap({345, -640});  // hidden
    EXPECT_EQ(scene.presses("StandButton"), 0);
    EXPECT_EQ(scene.presses("HitButton"), 0);

    scene.popup->SetActive(true);
    tap({345, -710});
    EXPECT_EQ(scene.presses("DealButton"), 1);
    // With the popup open this point is CloseButton; in the tests that leave it closed the same
    // tap focuses the input field.
    tap({0, 0});
    EXPECT_EQ(scene.presses("CloseButton"), 1);
}

// Both crossings are queued before one deliver: down on DealButton and up on MinusBetButton, then
// the reverse. Neither button may count either of them.
TEST_F(InputTest, ATapCountsOnlyWhenItLiftsOverTheButtonItStartedOn) {
    input.pointerDown({345, -710});
    input.pointerUp({-150, -890});
    input.pointerDown({-150, -890});
    input.pointerUp({345, -710});
    deliver();
    EXPECT_EQ(scene.presses("DealButton"), 0);
    EXPECT_EQ(scene.presses("MinusBetButton"), 0);
}

TEST_F(InputTest, TheFocusedFieldTakesTypingInsteadOfShortcuts) {
    tap({0, 0});
    ASSERT_EQ(input.editing(), scene.field.get());
    std::string ended;
    scene.field->onEndEdit = [&](const std::string& t) { ended = t; };
    input.text("Ha");
    input.keyDown(SDLK_h);  // typed as text by SDL, not the hit shortcut
    // These two bytes are one character in UTF-8, and the single backspace below has to remove
    // both to get back to "Ha".
    input.text("\xC3\xA9");
    input.keyDown(SDLK_BACKSPACE);
    // Outside an edit this key presses DealButton; here it neither deals nor adds a space, since
    // characters come in through text().
    input.keyDown(SDLK_SPACE);
    deliver();
    EXPECT_EQ(scene.field->text, "Ha");
    EXPECT_EQ(scene.presses("DealButton"), 0);
    // This Return only ends the edit: the count of 1 after the second Return shows that the first
    // did not deal as well.
    key(SDLK_RETURN);
    EXPECT_EQ(ended, "Ha");
    EXPECT_EQ(input.editing(), nullptr);
    EXPECT_FALSE(scene.field->focused);
    key(SDLK_RETURN);  // the edit is over: Enter deals again
    EXPECT_EQ(scene.presses("DealButton"), 1);
}

TEST_F(InputTest, TappingElsewhereEndsTheEdit) {
    tap({0, 0});
    ASSERT_NE(input.editing(), nullptr);
    // The tap that ends the edit is not used up by it; the button under it still gets its press.
    tap({345, -710});
    EXPECT_EQ(input.editing(), nullptr);
    EXPECT_EQ(scene.presses("DealButton"), 1);
}

TEST_F(InputTest, PressByNameOrPathReportsWhyNothingWasPressed) {
    struct Case {
        const char* name;
        Outcome outcome;
    };
    const Case cases[] = {
        {"DealButton", Outcome::Pressed},         {"Table/DealButton", Outcome::Pressed},
        {"Table/Right/OkButton", Outcome::Pressed}, {"NoSuchButton", Outcome::Missing},
        {"Table/Middle/OkButton", Outcome::Missing}, {"NameField", Outcome::NotAButton},
        {"HitButton", Outcome::Hidden},            {"StandButton", Outcome::NotInteractive},
        {"DoubleDownButton", Outcome::OffScreen},  {"CloseButton", Outcome::Hidden},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // press() acts as well as reports, so the path row for Right/OkButton leaves the count
        // that is checked after the loop.
        EXPECT_EQ(ButtonLocator::press(engine.scene(), c.name), c.outcome);
    }
    EXPECT_EQ(scene.presses("Right/OkButton"), 1);
    EXPECT_EQ(scene.presses("Left/OkButton"), 0);
    EXPECT_EQ(ButtonLocator::describe(Outcome::Hidden, "HitButton"), "HitButton is hidden");
    EXPECT_EQ(ButtonLocator::describe(Outcome::Missing, "X"), "no object named X");
}

TEST_F(InputTest, AShownCopyOfANameWinsOverAHiddenOne) {
    scene.object("Left/OkButton").SetActive(false);
    EXPECT_EQ(ButtonLocator::press(engine.scene(), "OkButton"), Outcome::Pressed);
    EXPECT_EQ(scene.presses("Right/OkButton"), 1);
}

TEST(LetterboxTest, MapsTheCanvasIntoAnyWindowAndBack) {
    struct Case {
        int w, h;
        float scale;
        SDL_Rect view;
    };
    // The canvas is 1080 x 1920 units and the scale is the smaller of the two window ratios. For
    // 1080 x 1080 that is 1080 / 1920 = 0.5625, so the view is 607.5 wide, given as 608, with a
    // left bar of 236.25, given as 236. For 540 x 1200 it is 0.5, leaving (1200 - 960) / 2 = 120
    // above.
    const Case cases[] = {
        {540, 960, 0.5f, {0, 0, 540, 960}},
        {1080, 1080, 0.5625f, {236, 0, 608, 1080}},  // wide window: bars left and right
        {540, 1200, 0.5f, {0, 120, 540, 960}},        // tall window: bars above and below
    };
    for (const auto& c : cases) {
        platform::render::Letterbox box(c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale(), c.scale);
        SDL_Rect v = box.viewport();
        EXPECT_EQ(v.x, c.view.x);
        EXPECT_EQ(v.y, c.view.y);
        EXPECT_EQ(v.w, c.view.w);
        EXPECT_EQ(v.h, c.view.h);
        // The canvas origin is the window's centre; y grows upwards.
        platform::Vec2 centre = box.toCanvas(c.w / 2.0f, c.h / 2.0f);
        EXPECT_NEAR(centre.x, 0, 1e-3);
        EXPECT_NEAR(centre.y, 0, 1e-3);
        // y = 960 is the canvas's top edge, half of 1920 above the centre, so it has to land on
        // the top of the viewport.
        SDL_FRect top = box.toPixels({0, 960, 0, 0});
        EXPECT_NEAR(top.y, v.y, 1e-3);
        // A zero-size rect serves as a point here, and the wider tolerance leaves room for float
        // rounding on the way there and back.
        platform::Vec2 back = box.toCanvas(box.toPixels({-300, 500, 0, 0}).x, box.toPixels({-300, 500, 0, 0}).y);
        EXPECT_NEAR(back.x, -300, 1e-2);
        EXPECT_NEAR(back.y, 500, 1e-2);
    }
}

}  // namespace
