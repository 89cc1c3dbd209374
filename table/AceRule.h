#pragma once

namespace cardova {

inline constexpr int kAceCount = 11;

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
