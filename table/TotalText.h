#pragma once
#include <string>

namespace cardova {

// What a hand's total label says. While an ace still counts 11 and the
// player may still take a card for the hand, both counts show ("7/17"); a
// soft 21 needs no choice and shows "21". Otherwise the one total.
inline std::string totalText(int total, int softAces, bool bothWhileSoft) {
    if (bothWhileSoft && softAces > 0 && total < 21 && total >= 11)
        return std::to_string(total - 10) + "/" + std::to_string(total);
    return std::to_string(total);
}

}  // namespace cardova
