/*
 * Checks how a moment is packed into a signed 64-bit number and how the gift countdown resumes
 * from it in a later run. The packing tests call packed_date directly. The countdown tests build
 * one ClockRun per run of the game and hand the lastSaveDate text of one run to the next, so
 * elapsed time comes only from that text and the fixed clock. The last test drives TestTimer by
 * frame time alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/DateTime.h"
#include "platform/FloatText.h"
#include "platform/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "rewards/PackedDate.h"
#include "rewards/RealTimeCounter.h"
#include "rewards/TestTimer.h"
#include "rewards/Timer.h"

namespace cardova {
namespace {

using platform::CivilTime;
using platform::kTicksPerSecond;
using platform::ticksOf;

constexpr std::int64_t kHour = 3600;

TEST(PackedDate, TheStoredFormReadsBothWays) {
    struct Case {
        CivilTime local;
        std::int64_t offsetSeconds;
        const char* stored;  // "" where only the round trip is checked
    };
    // The stored number is the UTC ticks with the sign bit set: 637134336000000000 -
    // 9223372036854775808 = -8586237700854775808. In the second row 02:00 at two hours east is
    // again midnight UTC, so the text is the same.
    const Case cases[] = {
        {{2020, 1, 1, 0, 0, 0}, 0, "-8586237700854775808"},
        {{2020, 1, 1, 2, 0, 0}, 2 * kHour, "-8586237700854775808"},  // the same moment, two hours east
        {{2026, 12, 23, 10, 30, 15}, -5 * kHour - 1800, ""},
        {{1999, 12, 31, 23, 59, 59}, 13 * kHour, ""},
    };
    for (const Case& c : cases) {
        const std::int64_t local = ticksOf(c.local);
        SCOPED_TRACE(local);
        const std::int64_t packed = packed_date::packLocal(local, c.offsetSeconds);
        // The sign bit marks a local moment, so each packed value is negative.
        EXPECT_LT(packed, 0);
        if (*c.stored) {
            EXPECT_EQ(std::to_string(packed), c.stored);
        }
        EXPECT_EQ(packed_date::unpack(packed, [&](std::int64_t) { return c.offsetSeconds; }), local);
    }
    EXPECT_EQ(ticksOf({2020, 1, 1, 0, 0, 0}), 637134336000000000);
    // A value without the local kind is its ticks: "1" is one tick after 0001-01-01.
    EXPECT_EQ(packed_date::unpack(1, [](std::int64_t) { return 99 * kHour; }), 1);
    // An offset of one hour would move the result if it were applied; equal ticks show that the
    // callback has no effect on such a value.
    EXPECT_EQ(packed_date::unpack(637134336000000000, [](std::int64_t) { return kHour; }), 637134336000000000);
    // A local moment reads back with the offset of its own moment (a zone changing its clocks).
    const std::int64_t summer = ticksOf({2024, 7, 1, 12, 0, 0});
    const std::int64_t packedSummer = packed_date::packLocal(summer, 2 * kHour);
    // Noon at +2 h is packed as 10:00 UTC. The callback gets that UTC moment, finds it before the
    // October change and answers 2 h, which gives noon back; the winter offset would give 11:00.
    EXPECT_EQ(packed_date::unpack(packedSummer,
                                  [&](std::int64_t utc) { return utc < ticksOf({2024, 10, 27, 1, 0, 0}) ? 2 * kHour : kHour; }),
              summer);
}

// A small scene with the clock and its counter, on a store that outlives one
// run and a clock of the machine that moves only when told.
class ClockRun {
public:
    // Each run fills a new store from the map, so it knows nothing of an earlier run but the keys
    // passed in.
    ClockRun(std::map<std::string, std::string> saved, std::int64_t utcTicks, std::int64_t offsetSeconds = 0) {
        auto store = std::make_unique<platform::MemoryPreferenceStore>();
        for (const auto& [k, v] : saved) store->setString(k, v);
        platform::Services services;
        services.prefs = std::move(store);
        auto clock = std::make_unique<platform::FixedDateTime>(utcTicks, offsetSeconds);
        // The raw pointer is taken before the move because the engine owns the clock from then on;
        // it stays usable as long as engine_ lives.
        clock_ = clock.get();
        services.dateTime = std::move(clock);
        engine_ = std::make_unique<platform::Engine>(std::move(services));
        engine_->buildScene("Clock", [this](platform::Scene&) {
            platform::GameObject::create("Timer").add<Timer>();
            platform::GameObject& label = platform::GameObject::create("Label");
            label_ = &label.add<platform::Text>();
            label.add<RealTimeCounter>().timerLabel = label_->ref<platform::Text>();
        });
        // One frame runs here, so the label has its first number and lastSaveDate is written
        // before a test looks at either.
        step(1);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The machine's clock moves before the frame and by the same amount, so wall time and
            // frame time stay in step.
            clock_->advance(1.0 / 60);
            engine_->frame(1.0f / 60);
        }
    }
    float shown() const {
        return platform::readFloat(label_->text).value_or(-1);
    }
    std::string saved() { return platform::PlayerPrefs::GetString("lastSaveDate"); }

private:
    std::unique_ptr<platform::Engine> engine_;
    platform::FixedDateTime* clock_ = nullptr;
    platform::Text* label_ = nullptr;
};

TEST(FreeGiftClock, AFirstRunStartsAtTheFullIntervalAndEachStartSaves) {
    const std::int64_t start = ticksOf({2020, 1, 1, 0, 0, 0});
    std::string saved;
    {
        // The block ends this run, and its store with it, before the next one starts; only the
        // copied text goes on.
        ClockRun first({}, start);
        // The constructor's frame has already taken 1/60 s off the full 300.
        EXPECT_NEAR(first.shown(), 300.0f - 1.0f / 60, 1e-3);
        saved = first.saved();
        EXPECT_EQ(saved.substr(0, 6), "-85862");
        first.step(60);
        EXPECT_NEAR(first.shown(), 299.0f - 1.0f / 60, 1e-3);
    }
    struct Later {
        double seconds;
        float shown;
    };
    // The number is 300 less the seconds away: 120 leaves 180, 600 gives -300 because nothing
    // stops at zero, and a clock set back by 60 gives 360.
    for (const Later& later : {Later{120, 180}, Later{600, -300}, Later{-60, 360}}) {
        SCOPED_TRACE(later.seconds);
        ClockRun next({{"lastSaveDate", saved}},
                      start + static_cast<std::int64_t>(later.seconds * kTicksPerSecond) + kTicksPerSecond / 60);
        // The tolerance is a little wider than one frame, about 0.0167 s, since the two starts lie
        // one frame more than later.seconds apart.
        EXPECT_NEAR(next.shown(), later.shown - 1.0f / 60, 0.02);
        EXPECT_NE(next.saved(), saved);  // this start is the one the next run counts from
        next.step(60);
        EXPECT_NEAR(next.shown(), later.shown - 1.0f - 1.0f / 60, 0.02);
    }
}

TEST(FreeGiftClock, ASavedMomentFromAnotherZoneIsTheSameMoment) {
    const std::int64_t utc = ticksOf({2024, 3, 5, 8, 0, 0});
    std::string saved;
    {
        ClockRun east({}, utc, 3 * kHour);
        saved = east.saved();
    }
    // The first run saves at 11:00 by its own clock and this one starts at about 01:02 by its own,
    // yet only 120 s have passed, which leaves 300 - 120 = 180.
    ClockRun west({{"lastSaveDate", saved}}, utc + 120 * kTicksPerSecond, -7 * kHour);
    EXPECT_NEAR(west.shown(), 180, 0.05);
}

TEST(FreeGiftClock, AnUnreadableSavedMomentCountsFromNow) {
    // Among these are a word, digits followed by a letter, and a number of 23 digits, too long for
    // 64 bits.
    for (const char* bad : {"", "soon", "12x", "99999999999999999999999"}) {
        SCOPED_TRACE(bad);
        ClockRun run({{"lastSaveDate", bad}}, ticksOf({2024, 1, 1, 0, 0, 0}));
        EXPECT_NEAR(run.shown(), 300, 0.05);
        EXPECT_EQ(run.saved().front(), '-');  // replaced by a good moment
    }
}

TEST(FreeGiftClock, TheTestTimerLowersItsNumberOnceASecondAfterASecond) {
    platform::Engine engine;
    platform::Text* label = nullptr;
    engine.buildScene("TestTimer", [&](platform::Scene&) {
        platform::GameObject& obj = platform::GameObject::create("Score");
        label = &obj.add<platform::Text>();
        label->text = "10";
        obj.add<TestTimer>().scoreText = label->ref<platform::Text>();
    });
    auto run = [&](double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so 0.9 s is 54 frames even if the product
        // falls just short of it.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.frame(1.0f / 60);
    };
    // The runs end at 0.9, 1.1 and 3.1 s in total, clear of the whole seconds, so rounding in the
    // summed frame times can't change how many steps have been taken: 0, 1 and 3.
    run(0.9);
    EXPECT_EQ(label->text, "10");
    run(0.2);
    EXPECT_EQ(label->text, "9");
    run(2.0);
    EXPECT_EQ(label->text, "7");
}

}  // namespace
}  // namespace cardova
