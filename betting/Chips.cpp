#include "betting/Chips.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace cardova {

namespace {
constexpr int kExactUpTo = 5000;  // above it, the largest chips first until the rest is this small
}

std::vector<int> chipsFor(int amount, const std::vector<int>& values) {
    std::vector<int> chips;
    std::vector<int> sorted;
    for (int v : values)
        if (v > 0) sorted.push_back(v);
    if (amount <= 0 || sorted.empty()) return chips;
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    while (amount > kExactUpTo) {
        chips.push_back(sorted.front());
        amount -= sorted.front();
    }
    // The fewest chips for each amount up to the rest, and the chip that last made it.
    constexpr int kNone = std::numeric_limits<int>::max();
    std::vector<int> fewest(static_cast<std::size_t>(amount) + 1, kNone), last(fewest.size(), 0);
    fewest[0] = 0;
    for (int a = 1; a <= amount; ++a)
        for (int v : sorted)
            if (v <= a && fewest[static_cast<std::size_t>(a - v)] != kNone &&
                fewest[static_cast<std::size_t>(a - v)] + 1 < fewest[static_cast<std::size_t>(a)]) {
                fewest[static_cast<std::size_t>(a)] = fewest[static_cast<std::size_t>(a - v)] + 1;
                last[static_cast<std::size_t>(a)] = v;
            }
    int a = amount;
    while (a > 0 && fewest[static_cast<std::size_t>(a)] == kNone) --a;
    for (; a > 0; a -= last[static_cast<std::size_t>(a)]) chips.push_back(last[static_cast<std::size_t>(a)]);
    std::sort(chips.begin(), chips.end(), std::greater<int>());
    return chips;
}

}  // namespace cardova
