#pragma once
#include <climits>
#include <string_view>

#include "platform/Log.h"

namespace platform {

// base + change kept inside an int: a damaged store or a runaway count must
// never overflow into a wrong value. `what` names the value on the log.
inline int addClamped(long long base, long long change, std::string_view what = "sum") {
    const long long sum = base + change;
    if (sum > INT_MAX || sum < INT_MIN) {
        const int bound = sum > INT_MAX ? INT_MAX : INT_MIN;
        Log::error(what, " ", base, " + ", change, " leaves the int range; kept at ", bound);
        return bound;
    }
    return static_cast<int>(sum);
}

}  // namespace platform
