/*
 * Converts between tick counts and the packed date form with plain bit arithmetic, and takes the
 * zone offset from the caller.
 */
#include "rewards/PackedDate.h"

#include "platform/DateTime.h"

namespace cardova::packed_date {

std::int64_t packLocal(std::int64_t localTicks, std::int64_t offsetSeconds) {
    std::int64_t utc = localTicks - offsetSeconds * platform::kTicksPerSecond;
    // Local tick 0 at an offset of 3600 seconds gives a negative UTC count; adding 2^62 brings it
    // into the mask's range.
    if (utc < 0) utc += std::int64_t{1} << 62;  // as the platform's date type does near year 1
    const std::uint64_t bits = (static_cast<std::uint64_t>(utc) & kTickMask) | kLocalKind;
    return static_cast<std::int64_t>(bits);  // two's complement: bit 63 makes it negative
}

std::int64_t unpack(std::int64_t packed, const std::function<std::int64_t(std::int64_t)>& offsetSecondsAt) {
    const auto bits = static_cast<std::uint64_t>(packed);
    const auto ticks = static_cast<std::int64_t>(bits & kTickMask);
    // Without bit 63 no offset is applied.
    if ((bits & kLocalKind) == 0) return ticks;
    return ticks + offsetSecondsAt(ticks) * platform::kTicksPerSecond;
}

}  // namespace cardova::packed_date
