#pragma once
#include <vector>

namespace cardova {

// The chips that make up a stake, largest first, from the given values (any
// order): the fewest chips that add up to it exactly; an amount they cannot
// make exactly (a stake cut down to the coins left) gets the fewest chips for
// the largest amount below it that they can make. Nothing for 0 or less.
std::vector<int> chipsFor(int amount, const std::vector<int>& values);

}  // namespace cardova
