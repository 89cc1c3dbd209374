#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace platform {

// The random source: uniform integers in a half-open range and uniform floats.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int range(int minInclusive, int maxExclusive) = 0;
    virtual float rangeF(float minInclusive, float maxInclusive) = 0;
};

// One generator for the whole process, seeded once (from the OS, or a fixed seed).
class StdRandom final : public RandomSource {
public:
    StdRandom();
    explicit StdRandom(std::uint64_t seed);
    int range(int minInclusive, int maxExclusive) override;
    float rangeF(float minInclusive, float maxInclusive) override;

private:
    std::mt19937_64 gen_;
};

// For tests: a picker decides each integer draw; floats come from a seeded generator.
class ScriptedRandom final : public RandomSource {
public:
    using Picker = std::function<std::optional<int>(int minInclusive, int maxExclusive)>;
    explicit ScriptedRandom(Picker picker, std::uint64_t seed = 1) : picker_(std::move(picker)), fallback_(seed) {}
    void setPicker(Picker picker) { picker_ = std::move(picker); }
    int range(int minInclusive, int maxExclusive) override;
    float rangeF(float minInclusive, float maxInclusive) override { return fallback_.rangeF(minInclusive, maxInclusive); }

private:
    Picker picker_;
    StdRandom fallback_;
};

// Static access for game code.
namespace Random {
int Range(int minInclusive, int maxExclusive);
float Range(float minInclusive, float maxInclusive);
}  // namespace Random

}  // namespace platform
