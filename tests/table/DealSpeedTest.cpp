// The deal speed: a hand dealt at 2x or 4x sends the same steps and moves the
// same coins as at 1x, in a half or a quarter of the frames; the settings
// behind it read and save safely.
#include <cmath>

#include "TableFixture.h"
#include "platform/Time.h"
#include "player/UserStatsManager.h"
#include "table/TableOptions.h"

namespace cardova::testing {
namespace {

struct SpeedCase {
    const char* name;
    std::vector<std::string> deck;
    std::vector<std::string> presses;
};

std::ostream& operator<<(std::ostream& o, const SpeedCase& c) { return o << c.name; }

const SpeedCase kSpeedHands[] = {
    {"Natural", {"ACE", "TEN", "KING", "NINE"}, {}},
    {"StandDealerDrawsTwice", {"TEN", "TEN", "EIGHT", "TWO", "THREE", "FOUR"}, {"StandButton"}},
    {"HitThenBust", {"TEN", "TEN", "TWO", "SEVEN", "THREE", "KING"}, {"HitButton", "HitButton"}},
    {"HitTo21DealerDraws", {"FIVE", "TEN", "SIX", "TWO", "KING", "NINE"}, {"HitButton"}},
    {"DoubleDownDealerDrawsOn", {"FOUR", "SIX", "SIX", "FOUR", "NINE", "TWO", "SEVEN"}, {"DoubleDownButton"}},
    {"Surrender", {"TEN", "TEN", "SIX", "SEVEN"}, {"SurrenderButton"}},
    {"SplitHitStandStand", {"EIGHT", "TEN", "EIGHT", "SIX", "TWO", "FIVE", "TEN", "KING"},
     {"SplitButton", "HitButton", "StandButton", "StandButton"}},
};

struct Played {
    std::vector<HandStep> steps;
    int storedCoins = 0;
    std::string coinLabel;
    std::int64_t framesToDealAgain = 0;  // from the deal press until the deal button may be pressed again
    float dealButtonX = 0;          // where the deal button is once its slide's time has passed
    bool coinsShownInTime = false;  // the coin label shows the balance once the payout's count-up is due to end
};

class DealSpeed : public TableFixture, public ::testing::WithParamInterface<SpeedCase> {
protected:
    Played play(int speed) {
        TearDown();
        steps.clear();
        open();
        TableOptions::setDealSpeed(speed);
        Played out;
        const SpeedCase& c = GetParam();
        stack.assign(c.deck.begin(), c.deck.end());
        strictDeck = true;
        const std::int64_t pressed = platform::Time::frameCount();
        EXPECT_TRUE(press("DealButton"));
        EXPECT_EQ(table->dealSpeed(), speed);
        for (const auto& button : c.presses) {
            EXPECT_TRUE(waitForTurn()) << "no turn for " << button;
            EXPECT_TRUE(press(button)) << button;
        }
        EXPECT_TRUE(waitForIdle());
        out.framesToDealAgain = platform::Time::frameCount() - pressed;
        // The deal button slides back in over 0.3 s at 1x.
        step(static_cast<float>(std::ceil(0.3 * 60 / speed) + 1) / 60);
        out.dealButtonX = find("DealButton")->anchoredPosition().x;
        UserStatsManager* panel = betting->gamePlayHud.get();
        const auto coinsShown = [&] { return panel ? panel->playerCoins->text : std::string("<no panel>"); };
        // A count-up lasts at most a second at 1x.
        step(static_cast<float>(std::ceil(60.0 / speed) + 1) / 60);
        out.coinsShownInTime = coinsShown() == std::to_string(stored(GameGlobal::PLAYERCOIN));
        step(3);
        out.steps = steps;
        out.storedCoins = stored(GameGlobal::PLAYERCOIN);
        out.coinLabel = coinsShown();
        EXPECT_TRUE(stack.empty()) << "cards left undealt";
        return out;
    }
};

TEST_P(DealSpeed, SameStepsAndCoinsInAFractionOfTheFrames) {
    const Played base = play(1);
    ASSERT_FALSE(base.steps.empty());
    EXPECT_TRUE(base.coinsShownInTime);
    EXPECT_FLOAT_EQ(base.dealButtonX, 345);
    RecordProperty("frames_1x", static_cast<int>(base.framesToDealAgain));
    for (int speed : {2, 4}) {
        SCOPED_TRACE(std::to_string(speed) + "x");
        const Played fast = play(speed);
        RecordProperty("frames_" + std::to_string(speed) + "x", static_cast<int>(fast.framesToDealAgain));
        EXPECT_EQ(fast.steps, base.steps);
        EXPECT_EQ(fast.storedCoins, base.storedCoins);
        EXPECT_EQ(fast.coinLabel, base.coinLabel);
        // A wait ends on the first frame past its time, so a shortened step
        // may round up by part of a frame: 4 frames over a whole hand.
        const double expected = static_cast<double>(base.framesToDealAgain) / speed;
        EXPECT_NEAR(static_cast<double>(fast.framesToDealAgain), expected, 4.0)
            << base.framesToDealAgain << " frames at 1x";
        EXPECT_TRUE(fast.coinsShownInTime) << "the payout's count-up keeps pace";
        EXPECT_FLOAT_EQ(fast.dealButtonX, 345) << "the deal button slid back in at the same pace";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DealSpeed, ::testing::ValuesIn(kSpeedHands),
                         [](const auto& info) { return std::string(info.param.name); });

class DealSpeedSetting : public TableFixture {};

TEST_F(DealSpeedSetting, ReadsOnlyTheThreeSpeedsAndCyclesThem) {
    EXPECT_EQ(TableOptions::dealSpeed(), 1) << "absent is 1x";
    struct Stored {
        int value;
        int reads;
    };
    for (const Stored s : {Stored{1, 1}, Stored{2, 2}, Stored{4, 4}, Stored{3, 1}, Stored{0, 1}, Stored{-4, 1},
                           Stored{400, 1}}) {
        engine->prefs().setInt(TableOptions::DEALSPEED, s.value);
        EXPECT_EQ(TableOptions::dealSpeed(), s.reads) << "stored " << s.value;
    }
    TableOptions::setDealSpeed(2);
    TableOptions::setDealSpeed(3);
    EXPECT_EQ(stored(TableOptions::DEALSPEED), 2) << "a speed that is not offered is not saved";
    EXPECT_EQ(TableOptions::nextDealSpeed(), 4);
    EXPECT_EQ(TableOptions::dealSpeedText(), "4x");
    EXPECT_EQ(TableOptions::nextDealSpeed(), 1);
    EXPECT_EQ(TableOptions::nextDealSpeed(), 2);
    EXPECT_EQ(stored(TableOptions::DEALSPEED), 2);
}

TEST_F(DealSpeedSetting, AHandKeepsTheSpeedItWasDealtAt) {
    stack.assign({"TEN", "TEN", "EIGHT", "TWO", "THREE", "FOUR"});
    ASSERT_TRUE(press("DealButton"));
    TableOptions::setDealSpeed(4);
    EXPECT_EQ(table->dealSpeed(), 1);
    step(0.5f - kFrame);
    EXPECT_TRUE(cardsIn(table->playerCards).empty()) << "the first card still flies at 1x";
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("StandButton"));
    ASSERT_TRUE(waitForIdle());
    stack.assign({"NINE", "SIX", "FIVE", "TEN"});
    ASSERT_TRUE(press("DealButton"));
    step(0.125f);
    EXPECT_EQ(cardsIn(table->playerCards), (std::vector<std::string>{"NINE"})) << "the next hand deals at 4x";
}

}  // namespace
}  // namespace cardova::testing
