#include "table/LeftHandRule.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace cardova {
namespace {

constexpr int kLowest = 2, kHighest = 11;
constexpr int kCounts = kHighest - kLowest + 1;
using Table = std::array<std::array<signed char, kCounts>, kCounts>;

// Both [pair][up], counts 2..11.
// Up to 11 a hard hand cannot go over with one card, so it always hits.
constexpr Table kHitsThrough{{
    //2   3   4   5   6   7   8   9  10   A   up
    {12, 12, 11, 11, 11, 11, 11, 11, 11, 14},  // pair 2
    {12, 12, 11, 11, 11, 11, 11, 11, 11, 14},  // pair 3
    {12, 11, 11, 11, 11, 11, 11, 11, 11, 14},  // pair 4
    {11, 11, 11, 11, 11, 11, 11, 11, 11, 14},  // pair 5
    {11, 11, 11, 11, 11, 11, 11, 11, 11, 14},  // pair 6
    {11, 11, 11, 11, 11, 12, 11, 11, 11, 15},  // pair 7
    {12, 11, 11, 11, 11, 12, 12, 11, 11, 16},  // pair 8
    {13, 13, 11, 11, 11, 14, 11, 11, 11, 16},  // pair 9
    {13, 13, 12, 12, 12, 14, 13, 12, 11, 16},  // pair 10
    {12, 11, 11, 11, 11, 11, 11, 11, 11, 14},  // pair A
}};

// A hit on a hard 17 or more is never the better move anywhere.
constexpr Table kStandsFrom{{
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

int at(const Table& table, int pairCount, int upCount) {
    auto index = [](int count) { return static_cast<std::size_t>(std::clamp(count, kLowest, kHighest) - kLowest); };
    return table[index(pairCount)][index(upCount)];
}

}  // namespace

int leftHardHitsThrough(int pairCount, int upCount) { return at(kHitsThrough, pairCount, upCount); }
int leftHardStandsFrom(int pairCount, int upCount) { return at(kStandsFrom, pairCount, upCount); }

}  // namespace cardova
