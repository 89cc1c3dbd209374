/*
 * Turns a card's count into suit mark positions in a unit field: pipLayout picks a fixed pattern
 * for the count, and sides and add append its marks to one list.
 */
#include "content/art/PipLayout.h"

namespace cardova::content::art {
namespace {

// The test is strict, so a mark on the middle row, 0.5, stays upright.
void add(std::vector<Pip>& out, float column, float row) { out.push_back({column, row, row > 0.5f}); }

// Both outer columns, at the given rows.
void sides(std::vector<Pip>& out, std::initializer_list<float> rows) {
    for (float r : rows) {
        add(out, 0, r);
        add(out, 1, r);
    }
}

}  // namespace

std::vector<Pip> pipLayout(int count) {
    std::vector<Pip> out;
    switch (count) {
        case 2: add(out, 0.5f, 0), add(out, 0.5f, 1); break;
        case 3: add(out, 0.5f, 0), add(out, 0.5f, 0.5f), add(out, 0.5f, 1); break;
        case 4: sides(out, {0, 1}); break;
        case 5: sides(out, {0, 1}), add(out, 0.5f, 0.5f); break;
        case 6: sides(out, {0, 0.5f, 1}); break;
        case 7: sides(out, {0, 0.5f, 1}), add(out, 0.5f, 0.25f); break;
        case 8: sides(out, {0, 0.5f, 1}), add(out, 0.5f, 0.25f), add(out, 0.5f, 0.75f); break;
        case 9: sides(out, {0, 1.0f / 3, 2.0f / 3, 1}), add(out, 0.5f, 0.5f); break;
        // The middle marks sit halfway between outer rows: 1/6 between 0 and 1/3, 5/6 between 2/3
        // and 1.
        case 10: sides(out, {0, 1.0f / 3, 2.0f / 3, 1}), add(out, 0.5f, 1.0f / 6), add(out, 0.5f, 5.0f / 6); break;
        default: break;
    }
    return out;
}

}  // namespace cardova::content::art
