#include <gtest/gtest.h>

#include "table/AceRule.h"

namespace cardova {
namespace {

struct AceCase {
    int total, softAces, card;
    int wantTotal, wantSoftAces;
};

TEST(AceRule, AddsCardsWithSoftAces) {
    const AceCase cases[] = {
        {16, 1, 10, 16, 0},  // A + 5 hits K: the ace turns to 1
        {11, 0, 11, 12, 0},  // 11 hits A: the ace counts 1
        {10, 0, 11, 21, 1},  // 10 hits A: a soft 21
        {15, 0, 9, 24, 0},   // no ace to turn: bust stays
        {0, 0, 11, 11, 1},   // a lone ace
        {12, 2, 11, 13, 2},  // a third ace on a soft 12 counts 1
        {20, 1, 5, 15, 0},   // only one ace turns per card
        {21, 1, 11, 12, 0},  // a soft 21 that takes an ace is 12, not a bust
    };
    for (const auto& c : cases) {
        int total = c.total, soft = c.softAces;
        addByAceRule(total, soft, c.card);
        EXPECT_EQ(total, c.wantTotal) << c.total << " + " << c.card;
        EXPECT_EQ(soft, c.wantSoftAces) << c.total << " + " << c.card;
    }
}

}  // namespace
}  // namespace cardova
