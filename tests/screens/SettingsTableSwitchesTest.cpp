// The settings screen's deal speed and soft totals switches: what they show,
// what they save, and what the table does with it, in this run and the next.
#include <gtest/gtest.h>

#include "platform/audio/AudioDevice.h"
#include "support/GameRun.h"
#include "table/TableFixture.h"
#include "table/TablePicture.h"
#include "table/TableOptions.h"

namespace cardova::testing {
namespace {

class SettingsToTable : public TableFixture {
protected:
    void SetUp() override {
        storeFile = save.store();
        open();
    }

    void restart() {
        TearDown();
        steps.clear();
        open();
    }

    platform::GameObject& settingsChild(const std::string& name) const {
        platform::GameObject* screen = find("SettingsScreen");
        platform::GameObject* panel = screen ? screen->findChild("Panel") : nullptr;
        platform::GameObject* child = panel ? panel->findChild(name) : nullptr;
        if (!child) throw std::runtime_error("no " + name + " on the settings panel");
        return *child;
    }
    std::string caption(const std::string& button) const {
        platform::GameObject* l = settingsChild(button).findChild("Label");
        platform::Text* t = l ? l->get<platform::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    bool pressOnSettings(const std::string& name) {
        platform::Button* b = settingsChild(name).get<platform::Button>();
        return b && b->press();
    }

    // From the table back home and into the settings screen, as a player goes.
    void openSettingsFromTable() {
        ASSERT_TRUE(press("BackButton"));
        step(0.6f);
        ASSERT_TRUE(press("SettingsButton"));
        step(0.6f);
        ASSERT_TRUE(shown("SettingsScreen"));
    }
    void backToTable() {
        ASSERT_TRUE(pressOnSettings("CloseButton"));
        step(0.6f);
        ASSERT_TRUE(press("PlayButton"));
        step(1.0f);
    }

    int buttonSounds() const {
        int n = 0;
        if (auto* silent = dynamic_cast<platform::SilentAudioDevice*>(&engine->audio()))
            for (const auto& p : silent->played()) n += p.clip == "ButtonSound" ? 1 : 0;
        return n;
    }

    // A stand on 20 against a dealer who draws twice; the frames from the deal press to the end.
    std::int64_t playStandHand() {
        stack.assign({"TEN", "TEN", "EIGHT", "TWO", "THREE", "FOUR"});
        strictDeck = true;
        const std::int64_t pressed = platform::Time::frameCount();
        EXPECT_TRUE(press("DealButton"));
        EXPECT_TRUE(waitForTurn());
        EXPECT_TRUE(press("StandButton"));
        EXPECT_TRUE(waitForIdle());
        EXPECT_TRUE(stack.empty()) << "cards left undealt";
        return platform::Time::frameCount() - pressed;
    }

    // Ace and six against a nine: what the player's total says when the turn comes.
    std::string aceSixTotal() {
        stack.assign({"ACE", "NINE", "SIX", "EIGHT"});
        strictDeck = true;
        EXPECT_TRUE(press("DealButton"));
        EXPECT_TRUE(waitForTurn());
        const std::string shownTotal = label("PlayerScore");
        EXPECT_TRUE(press("StandButton"));
        EXPECT_TRUE(waitForIdle());
        EXPECT_EQ(label("PlayerScore"), "17") << "a hand that stood shows one total";
        return shownTotal;
    }

    testing::SaveFolder save;
};

TEST_F(SettingsToTable, DealSpeedChosenOnTheScreenIsSavedAndPacesTheNextRunsHands) {
    const std::int64_t framesAt1x = playStandHand();
    const std::vector<HandStep> stepsAt1x = steps;
    openSettingsFromTable();
    EXPECT_EQ(caption("DealSpeedButton"), "1x");
    const int clicks = buttonSounds();
    ASSERT_TRUE(pressOnSettings("DealSpeedButton"));
    EXPECT_EQ(caption("DealSpeedButton"), "2x");
    ASSERT_TRUE(pressOnSettings("DealSpeedButton"));
    EXPECT_EQ(caption("DealSpeedButton"), "4x");
    EXPECT_EQ(buttonSounds(), clicks + 2) << "each press clicks";
    EXPECT_EQ(stored(TableOptions::DEALSPEED), 4);

    restart();
    const std::int64_t framesAt4x = playStandHand();
    EXPECT_EQ(table->dealSpeed(), 4);
    EXPECT_EQ(steps, stepsAt1x) << "the same hand, only faster";
    // A wait ends on the first frame past its time: a few frames of rounding over a hand.
    EXPECT_NEAR(static_cast<double>(framesAt4x), framesAt1x / 4.0, 4.0) << framesAt1x << " frames at 1x";
    RecordProperty("frames_1x", static_cast<int>(framesAt1x));
    RecordProperty("frames_4x", static_cast<int>(framesAt4x));

    openSettingsFromTable();
    EXPECT_EQ(caption("DealSpeedButton"), "4x") << "the screen opens on the saved speed";
    ASSERT_TRUE(pressOnSettings("DealSpeedButton"));
    EXPECT_EQ(caption("DealSpeedButton"), "1x") << "after 4x comes 1x";
    EXPECT_EQ(stored(TableOptions::DEALSPEED), 1);
}

TEST_F(SettingsToTable, SoftTotalsSwitchedOffOnTheScreenShowTheOneTotal) {
    EXPECT_EQ(aceSixTotal(), "7/17");
    openSettingsFromTable();
    EXPECT_EQ(caption("SoftTotalsButton"), "ON");
    const int clicks = buttonSounds();
    ASSERT_TRUE(pressOnSettings("SoftTotalsButton"));
    EXPECT_EQ(caption("SoftTotalsButton"), "OFF");
    EXPECT_EQ(buttonSounds(), clicks + 1);
    EXPECT_EQ(stored(TableOptions::SOFTTOTALS), 0);
    backToTable();
    EXPECT_EQ(aceSixTotal(), "17");

    restart();
    EXPECT_EQ(aceSixTotal(), "17") << "still off after a restart";
    openSettingsFromTable();
    EXPECT_EQ(caption("SoftTotalsButton"), "OFF") << "the screen opens on the saved choice";
    ASSERT_TRUE(pressOnSettings("SoftTotalsButton"));
    EXPECT_EQ(caption("SoftTotalsButton"), "ON");
    backToTable();
    EXPECT_EQ(aceSixTotal(), "7/17");
}

// As drawn: a switch that is on is lit green with its knob to the right; off,
// it is dark with the knob to the left. The deal speed is no switch: it shows
// the speed in use on a plain button.
TEST_F(SettingsToTable, SwitchesLookOnOrOffAtAGlanceAndTheDealSpeedShowsItsValue) {
    ASSERT_NO_FATAL_FAILURE(openSettingsFromTable());
    TablePicture picture;
    struct Look {
        Rgb left, right;
    };
    const auto lookOf = [&](const std::string& button) {
        const platform::GameObject& b = settingsChild(button);
        const platform::Vec3 at = b.position();
        const float reach = b.size().x * 0.3f;
        return Look{picture.at(at.x - reach, at.y), picture.at(at.x + reach, at.y)};
    };
    const auto green = [](Rgb c) { return c.g > c.r + 60 && c.g > c.b + 40; };
    const auto dark = [](Rgb c) { return c.r < 110 && c.g < 110 && c.b < 120 && c.g < c.r + 20; };
    for (const char* button : {"MusicButton", "SfxButton", "SoftTotalsButton"}) {
        SCOPED_TRACE(button);
        ASSERT_EQ(caption(button), "ON");
        ASSERT_TRUE(picture.draw(engine->scene(), 0));
        const Look on = lookOf(button);
        EXPECT_TRUE(green(on.left)) << on.left.r << "," << on.left.g << "," << on.left.b;
        EXPECT_TRUE(on.right.white()) << "the knob";

        ASSERT_TRUE(pressOnSettings(button));
        step(0.1f);
        ASSERT_EQ(caption(button), "OFF");
        ASSERT_TRUE(picture.draw(engine->scene(), 0));
        const Look off = lookOf(button);
        EXPECT_FALSE(green(off.left) || green(off.right)) << "no green when off";
        EXPECT_TRUE(off.left.white()) << "the knob moved left";
        EXPECT_TRUE(dark(off.right)) << off.right.r << "," << off.right.g << "," << off.right.b;
    }

    ASSERT_TRUE(pressOnSettings("DealSpeedButton"));
    step(0.1f);
    EXPECT_EQ(caption("DealSpeedButton"), "2x");
    ASSERT_TRUE(picture.draw(engine->scene(), 0));
    const Look speed = lookOf("DealSpeedButton");
    EXPECT_FALSE(green(speed.left) || speed.right.white()) << "not drawn as an on/off switch";
}

}  // namespace
}  // namespace cardova::testing
