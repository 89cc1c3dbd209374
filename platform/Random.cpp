/*
 * Draws numbers from a seeded 64-bit Mersenne Twister and lets a scripted picker decide integer
 * draws; the free functions use the engine's current source.
 */
#include "platform/Random.h"

#include <algorithm>

#include "platform/Engine.h"

namespace platform {

StdRandom::StdRandom() {
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), rd(), rd()};
    gen_.seed(seq);
}

StdRandom::StdRandom(std::uint64_t seed) : gen_(seed) {}

int StdRandom::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // The upper end is left out, so range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
}

float StdRandom::rangeF(float lo, float hi) {
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(gen_);
}

int ScriptedRandom::range(int lo, int hi) {
    if (picker_) {
        // A pick outside the range is pulled in: 7 for range(0, 5) becomes 4. No pick falls
        // through to the seeded generator.
        if (auto v = picker_(lo, hi)) return hi <= lo ? lo : std::clamp(*v, lo, hi - 1);
    }
    return fallback_.range(lo, hi);
}

namespace Random {
int Range(int lo, int hi) { return Engine::get().random().range(lo, hi); }
float Range(float lo, float hi) { return Engine::get().random().rangeF(lo, hi); }
}  // namespace Random

}  // namespace platform
