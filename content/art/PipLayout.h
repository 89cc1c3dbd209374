#pragma once
#include <vector>

namespace cardova::content::art {

// Where the suit marks stand on a number card, as on a printed deck: three
// columns (0 left, 0.5 middle, 1 right) and rows from 0 (top) to 1 (bottom)
// of the card's pip field. Marks in the lower half are printed turned.
struct Pip {
    float column;
    float row;
    bool turned;
};

// The marks of a card counting 2 to 10; empty for any other count.
std::vector<Pip> pipLayout(int count);

}  // namespace cardova::content::art
