#pragma once
#include <cstdint>
#include <limits>

#include "platform/Random.h"

namespace cardova {

// The swap indices of one shuffle: a wyrand stream seeded from the
// process-wide generator. Every shuffle gets a fresh, unrelated seed (never the
// clock), and the 52000 swaps cost about a nanosecond each instead of a call
// into the platform per swap.
class ShuffleStream {
public:
    ShuffleStream() {
        constexpr int top = std::numeric_limits<int>::max();
        state_ = static_cast<std::uint64_t>(platform::Random::Range(0, top)) << 33;
        state_ ^= static_cast<std::uint64_t>(platform::Random::Range(0, top)) << 2;
        state_ ^= static_cast<std::uint64_t>(platform::Random::Range(0, 4));
    }

    // Uniform in [0, bound), without modulo bias (Lemire's method).
    std::uint32_t below(std::uint32_t bound) {
        for (;;) {
            const std::uint64_t m = static_cast<std::uint64_t>(next32()) * bound;
            const auto low = static_cast<std::uint32_t>(m);
            if (low >= bound || low >= static_cast<std::uint32_t>(-bound) % bound)
                return static_cast<std::uint32_t>(m >> 32);
        }
    }

private:
    __extension__ using Wide = unsigned __int128;

    // The high half of each output: its best-mixed bits.
    std::uint32_t next32() {
        state_ += 0xa0761d6478bd642full;
        const Wide m = static_cast<Wide>(state_) * (state_ ^ 0xe7037ed1a0b428dbull);
        const auto mixed = static_cast<std::uint64_t>(m >> 64) ^ static_cast<std::uint64_t>(m);
        return static_cast<std::uint32_t>(mixed >> 32);
    }
    std::uint64_t state_ = 0;
};

}  // namespace cardova
