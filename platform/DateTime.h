#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// Moments are tick counts: 100-nanosecond units since 0001-01-01 00:00:00
// (proleptic Gregorian calendar), either in UTC or in local time.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

// A calendar date and a time of day.
struct CivilTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// Ticks of a calendar moment (years 1 to 9999; fields out of range are carried, as mktime does).
std::int64_t ticksOf(const CivilTime& t);
// The calendar moment of a tick count (whole seconds; negative counts read as 0).
CivilTime civilOf(std::int64_t ticks);

// The present moment and the local time zone. The desktop reads the system
// clock and zone; tests install FixedDateTime.
class DateTimeSource {
public:
    virtual ~DateTimeSource() = default;
    virtual std::int64_t nowUtcTicks() const = 0;
    // Local time minus UTC, in seconds, that applies at the given UTC moment.
    virtual std::int64_t utcOffsetSeconds(std::int64_t utcTicks) const = 0;
};

class SystemDateTime final : public DateTimeSource {
public:
    std::int64_t nowUtcTicks() const override;
    std::int64_t utcOffsetSeconds(std::int64_t utcTicks) const override;
};

// For tests: a clock that moves only when told, in a zone with a fixed offset
// or one chosen per moment (a daylight-saving change).
class FixedDateTime final : public DateTimeSource {
public:
    using Zone = std::function<std::int64_t(std::int64_t utcTicks)>;
    explicit FixedDateTime(std::int64_t utcTicks, std::int64_t offsetSeconds = 0)
        : now_(utcTicks), zone_([offsetSeconds](std::int64_t) { return offsetSeconds; }) {}
    FixedDateTime(std::int64_t utcTicks, Zone zone) : now_(utcTicks), zone_(std::move(zone)) {}

    std::int64_t nowUtcTicks() const override { return now_; }
    std::int64_t utcOffsetSeconds(std::int64_t utcTicks) const override { return zone_(utcTicks); }

    void set(std::int64_t utcTicks) { now_ = utcTicks; }
    void advance(double seconds) { now_ += static_cast<std::int64_t>(seconds * static_cast<double>(kTicksPerSecond)); }

private:
    std::int64_t now_;
    Zone zone_;
};

// Static access for game code, through the running engine's service (the
// system clock when no engine runs).
namespace DateTime {
// The present local moment, in local ticks.
std::int64_t nowLocalTicks();
std::int64_t nowUtcTicks();
// Local time minus UTC, in seconds, at the given UTC moment.
std::int64_t utcOffsetSeconds(std::int64_t utcTicks);
}  // namespace DateTime

}  // namespace platform
