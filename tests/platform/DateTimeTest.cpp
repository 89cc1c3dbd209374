/*
 * Checks the conversion between calendar time and ticks, then the clock that game code reads,
 * first with a fixed clock installed in the engine and then with the system one. Ticks count from
 * the start of year 1, and the zone offset is looked up for a given instant.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/DateTime.h"
#include "platform/Engine.h"

namespace {

using platform::CivilTime;
using platform::kTicksPerSecond;

TEST(DateTime, CalendarMomentsAndTicksBothWays) {
    struct Case {
        CivilTime t;
        std::int64_t ticks;
    };
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 0, 0}, platform::kUnixEpochTicks},
        {{2020, 1, 1, 0, 0, 0}, 637134336000000000},
        {{2000, 2, 29, 23, 59, 59}, 630874655990000000},
        {{9999, 12, 31, 23, 59, 59}, 3155378975990000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::ticksOf(c.t), c.ticks) << c.t.year;
        EXPECT_EQ(platform::civilOf(c.ticks), c.t) << c.t.year;
    }
    // Every day of a leap-year span, round trip.
    for (std::int64_t day = 0; day < 3 * 366; ++day) {
        const std::int64_t ticks = platform::ticksOf({2023, 1, 1, 12, 0, 0}) + day * platform::kTicksPerDay;
        EXPECT_EQ(platform::ticksOf(platform::civilOf(ticks)), ticks);
    }
    // Ticks before year 1 clamp to its first moment.
    EXPECT_EQ(platform::civilOf(-5), (CivilTime{1, 1, 1, 0, 0, 0}));
}

TEST(DateTime, GameCodeReadsTheInstalledClockAndZone) {
    const std::int64_t utc = platform::ticksOf({2026, 3, 29, 0, 30, 0});
    const std::int64_t change = platform::ticksOf({2026, 3, 29, 1, 0, 0});
    platform::Services services;
    // The offset steps from one hour to two at 01:00 UTC, so 00:30 UTC reads as 01:30 local and
    // 01:30 UTC as 03:30.
    auto clock = std::make_unique<platform::FixedDateTime>(
        utc, [change](std::int64_t at) -> std::int64_t { return at < change ? 3600 : 7200; });
    // Taken before the move; the clock object itself stays put, so the pointer still reaches it
    // once the services own it.
    auto* fake = clock.get();
    services.dateTime = std::move(clock);
    platform::Engine engine(std::move(services));

    EXPECT_EQ(platform::DateTime::nowUtcTicks(), utc);
    EXPECT_EQ(platform::civilOf(platform::DateTime::nowLocalTicks()), (CivilTime{2026, 3, 29, 1, 30, 0}));
    fake->advance(3600);  // past the change: the local clock jumps two hours
    EXPECT_EQ(platform::civilOf(platform::DateTime::nowLocalTicks()), (CivilTime{2026, 3, 29, 3, 30, 0}));
    // The clock is past the change by now, yet the offset belongs to the instant passed in.
    EXPECT_EQ(platform::DateTime::utcOffsetSeconds(utc), 3600);
}

TEST(DateTime, SystemClockIsNearTheOsClockAndItsZoneFollowsTz) {
    const platform::SystemDateTime system;
    const std::int64_t osSeconds = static_cast<std::int64_t>(std::time(nullptr));
    const std::int64_t ours = (system.nowUtcTicks() - platform::kUnixEpochTicks) / kTicksPerSecond;
    // The two clocks are read one after the other and cut to whole seconds, so they may differ
    // slightly.
    EXPECT_LE(std::abs(ours - osSeconds), 2);

    const char* saved = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::string before = saved ? saved : "";
    setenv("TZ", "UTC-3", 1);  // POSIX sign: three hours east of UTC
    tzset();
    EXPECT_EQ(system.utcOffsetSeconds(platform::ticksOf({2020, 6, 1, 0, 0, 0})), 3 * 3600);
    if (saved) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
