#pragma once
#include <array>

namespace cardova {

// What the table pays back per stake once the dealer has finished, read off
// the outcome rules themselves so the advisor can never drift from them.
// Dealer totals run 17..21, with 22 for any bust; player totals 4..21, with
// 22 for any bust. Out-of-range totals are clamped to those bounds.
struct SettleReturns {
    // For every dealer total at once, 17..21 then bust, as the dealer's odds
    // list them. The unsplit hand: 0 (lost), 1 (push) or 1.5 (won); the
    // split pair against its two stakes: 0 to 3.
    using Row = std::array<double, 6>;
    static const Row& standRow(int playerTotal);
    static const Row& splitRow(int leftTotal, int rightTotal);
};

}  // namespace cardova
