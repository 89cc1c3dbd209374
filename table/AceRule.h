#pragma once

#include "table/CardEnums.h"

namespace cardova {

inline constexpr int kAceCount = 11;

// The count of a rank as the table counts it: 2..10, and 11 for an ace; a
// card of no known rank counts 1.
inline int countOfRank(CardName rank) {
    const int r = static_cast<int>(rank);
    if (r < 0 || r >= kRankCount) return 1;
    if (rank == CardName::ACE) return kAceCount;
    return r <= static_cast<int>(CardName::TEN) ? r + 2 : 10;
}

// Adds a card of count v to a hand's total, keeping the number of aces that
// still count 11. At most one ace turns from 11 to 1 per card.
inline void addByAceRule(int& total, int& softAces, int v) {
    if (total >= 11 && v == kAceCount) {
        total += 1;  // this ace counts 1
    } else {
        total += v;
        if (v == kAceCount) ++softAces;
    }
    // Also after an ace counted 1: a soft 21 that takes an ace is 12, not 22.
    if (total > 21 && softAces > 0) {
        --softAces;
        total -= 10;
    }
}

}  // namespace cardova
