#pragma once
#include <climits>
#include <cmath>

#include "platform/Log.h"

namespace cardova {

// bet x multiplier as the table pays it: in single precision, truncated
// toward zero. A multiplier that is not a number pays nothing.
inline int payoutOf(int bet, float multiplier) {
    const float product = static_cast<float>(bet) * multiplier;
    if (std::isnan(product)) {
        platform::Log::error("Zarvik payout multiplier is not a number; nothing paid");
        return 0;
    }
    if (product >= 2147483520.0f || product <= -2147483648.0f) {
        platform::Log::error("Zarvik payout ", product, " leaves the int range; kept at the bound");
        return product > 0 ? 2147483520 : INT_MIN;
    }
    return static_cast<int>(product);
}

}  // namespace cardova
