#pragma once
#include <cstdint>
#include <functional>

// The saved moment's packed 64-bit form: bits 0-61 a tick count (100 ns since
// 0001-01-01), bits 62-63 the kind: 0 the ticks are the moment itself, 2 (bit
// 63) a local moment kept as its UTC ticks. Saved files rely on it both ways.
namespace cardova::packed_date {

inline constexpr std::uint64_t kTickMask = (std::uint64_t{1} << 62) - 1;
inline constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;

// A local moment, given the zone's offset from UTC then, as a signed number (always negative).
std::int64_t packLocal(std::int64_t localTicks, std::int64_t offsetSeconds);

// The moment back: a local one gets the offset that applies at its UTC ticks
// added; an unspecified one is its low 62 bits.
std::int64_t unpack(std::int64_t packed, const std::function<std::int64_t(std::int64_t utcTicks)>& offsetSecondsAt);

}  // namespace cardova::packed_date
