#pragma once
#include <cstdint>
#include <limits>

#include "platform/Random.h"

namespace cardova {

// The swap indices of one shuffle: a splitmix64 stream seeded from the
// process-wide generator. Every shuffle gets a fresh, unrelated seed (never the
// clock), and the 52000 swaps cost a few nanoseconds each instead of a call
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
        std::uint64_t m = static_cast<std::uint64_t>(next32()) * bound;
        auto low = static_cast<std::uint32_t>(m);
        if (low < bound) {
            const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
            while (low < threshold) {
                m = static_cast<std::uint64_t>(next32()) * bound;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<std::uint32_t>(m >> 32);
    }

private:
    // Each 64-bit output serves two draws.
    std::uint32_t next32() {
        if (spare_) {
            spare_ = false;
            return static_cast<std::uint32_t>(last_);
        }
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        last_ = z ^ (z >> 31);
        spare_ = true;
        return static_cast<std::uint32_t>(last_ >> 32);
    }
    std::uint64_t state_ = 0;
    std::uint64_t last_ = 0;
    bool spare_ = false;
};

}  // namespace cardova
