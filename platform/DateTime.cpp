/*
 * Converts between calendar fields and ticks counted from 0001-01-01, and reads the current time.
 * The clock comes from the engine when one exists and from the system otherwise.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <ctime>
#include <limits>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

namespace {
// Days from 0001-01-01 to the given date (proleptic Gregorian), after
// Howard Hinnant's days-from-civil, shifted to year 1.
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2 ? 1 : 0;
    // Subtracting 399 rounds negative years down: -1 falls in era -1, as year 399 of it.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = m > 2 ? m - 3 : m + 9;
    // Days before the month, then the day: April has mp 1, and 155 / 5 gives March's 31 days.
    const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr std::int64_t kDaysTo0001 = 306;  // 0000-03-01 to 0001-01-01
    return era * 146097 + doe - kDaysTo0001;
}
}  // namespace

std::int64_t ticksOf(const CivilTime& t) {
    // Months out of range carry into the year; the rest carries through the sum.
    std::int64_t month0 = t.month - 1;
    // Month 14 of 2023 becomes February 2024, and month 0 becomes December of the year before.
    std::int64_t year = t.year + (month0 >= 0 ? month0 / 12 : (month0 - 11) / 12);
    month0 -= (year - t.year) * 12;
    const std::int64_t days = daysFromCivil(year, month0 + 1, 1) + (t.day - 1);
    const std::int64_t seconds = static_cast<std::int64_t>(t.hour) * 3600 + static_cast<std::int64_t>(t.minute) * 60 + t.second;
    return days * kTicksPerDay + seconds * kTicksPerSecond;
}

CivilTime civilOf(std::int64_t ticks) {
    if (ticks < 0) ticks = 0;
    std::int64_t z = ticks / kTicksPerDay + 306;  // days since 0000-03-01
    const std::int64_t secs = (ticks % kTicksPerDay) / kTicksPerSecond;
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections take out leap days. Day 1460 is the last day of year 3 here, where a plain
    // division by 365 would give 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), static_cast<int>(secs / 3600),
            static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60)};
}

std::int64_t SystemDateTime::nowUtcTicks() const {
    using namespace std::chrono;
    const auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // One microsecond is 10 ticks, so a tick is 100 nanoseconds.
    return kUnixEpochTicks + static_cast<std::int64_t>(us) * 10;
}

std::int64_t SystemDateTime::utcOffsetSeconds(std::int64_t utcTicks) const {
    const std::int64_t unixSeconds = (utcTicks - kUnixEpochTicks) / kTicksPerSecond;
    // A narrower time_t cannot hold every tick value; such times get offset 0.
    if (unixSeconds < std::numeric_limits<std::time_t>::min() || unixSeconds > std::numeric_limits<std::time_t>::max())
        return 0;
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) {
        Log::warning("the local time zone could not be read; taking UTC");
        return 0;
    }
    // The offset is the one in force at that instant, daylight saving included.
    return static_cast<std::int64_t>(local.tm_gmtoff);
}

namespace DateTime {
namespace {
const DateTimeSource& source() {
    static const SystemDateTime system;
    return Engine::exists() ? Engine::get().dateTime() : system;
}
}  // namespace

std::int64_t nowUtcTicks() { return source().nowUtcTicks(); }

std::int64_t nowLocalTicks() {
    const DateTimeSource& s = source();
    // One reading serves both the time and its offset, so they cannot straddle a clock change.
    const std::int64_t utc = s.nowUtcTicks();
    return utc + s.utcOffsetSeconds(utc) * kTicksPerSecond;
}

std::int64_t utcOffsetSeconds(std::int64_t utcTicks) { return source().utcOffsetSeconds(utcTicks); }
}  // namespace DateTime

}  // namespace platform
