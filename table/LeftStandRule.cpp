#include "table/LeftStandRule.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace cardova {
namespace {

constexpr int kLowest = 2, kHighest = 11;
constexpr int kCounts = kHighest - kLowest + 1;

// [pair][up], counts 2..11. A hit on a hard 17 or more is never the better
// move anywhere; lower figures hold for the pairs and up cards they name.
constexpr std::array<std::array<signed char, kCounts>, kCounts> kFrom{{
    //2   3   4   5   6   7   8   9  10   A   up
    {14, 14, 13, 12, 12, 14, 13, 12, 12, 17},  // pair 2
    {14, 13, 12, 12, 12, 14, 12, 12, 12, 17},  // pair 3
    {14, 13, 12, 12, 12, 13, 12, 12, 12, 17},  // pair 4
    {13, 13, 12, 12, 12, 13, 12, 12, 12, 16},  // pair 5
    {13, 13, 12, 12, 12, 13, 12, 12, 12, 17},  // pair 6
    {13, 12, 12, 12, 12, 17, 12, 12, 12, 17},  // pair 7
    {13, 12, 12, 12, 12, 17, 15, 12, 12, 17},  // pair 8
    {14, 14, 12, 12, 12, 17, 14, 14, 12, 17},  // pair 9
    {14, 14, 13, 13, 13, 15, 14, 13, 12, 17},  // pair 10
    {14, 13, 13, 12, 12, 13, 12, 12, 12, 17},  // pair A
}};

std::size_t at(int count) { return static_cast<std::size_t>(std::clamp(count, kLowest, kHighest) - kLowest); }

}  // namespace

int leftHardStandsFrom(int pairCount, int upCount) { return kFrom[at(pairCount)][at(upCount)]; }

}  // namespace cardova
