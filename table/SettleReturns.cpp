/*
 * Runs the outcome rules once over every pair and triple of totals and keeps only the payout
 * multipliers, so later lookups are plain indexing. The dealer's total is the last index, which
 * lets a whole row be handed out by reference.
 */
#include "table/SettleReturns.h"

#include <algorithm>
#include <array>

#include "table/Outcomes.h"

namespace cardova {
namespace {

constexpr int kDealerLow = 17, kBust = 22, kPlayerLow = 4;
// Six rows, 17 to 22, which must equal the length of SettleReturns::Row for the references below
// to compile.
constexpr int kDealerRows = kBust - kDealerLow + 1;
constexpr int kPlayerRows = kBust - kPlayerLow + 1;

// A settlement without a Payout step is a lost one, hence the 0.
double payoutOf(const Settlement& s) {
    for (std::size_t i = 0; i < s.stepCount; ++i)
        if (s.steps[i].kind == StepKind::Payout) return s.steps[i].multiplier;
    return 0.0;
}

struct Tables {
    std::array<std::array<double, kDealerRows>, kPlayerRows> standRows{};
    std::array<std::array<std::array<double, kDealerRows>, kPlayerRows>, kPlayerRows> split{};

    Tables() {
        for (int d = kDealerLow; d <= kBust; ++d) {
            for (int p = kPlayerLow; p <= kBust; ++p) {
                const auto s = standOutcome(d, p, kWinMultiplier);
                // d starts at 17, so standOutcome has a value for each pair tried here.
                standRows[col(p)][row(d)] = s ? payoutOf(*s) : 0.0;
                for (int r = kPlayerLow; r <= kBust; ++r)
                    split[col(p)][col(r)][row(d)] = payoutOf(splitOutcome(p, r, d));
            }
        }
    }
    // A dealer's 25 is clamped to 22 and lands in index 5, the bust column.
    static std::size_t row(int d) { return static_cast<std::size_t>(std::clamp(d, kDealerLow, kBust) - kDealerLow); }
    static std::size_t col(int p) { return static_cast<std::size_t>(std::clamp(p, kPlayerLow, kBust) - kPlayerLow); }
};

const Tables& tables() {
    // Built on the first call; the language makes that initialisation happen once even if threads
    // race to it.
    static const Tables t;
    return t;
}

}  // namespace

const SettleReturns::Row& SettleReturns::standRow(int playerTotal) { return tables().standRows[Tables::col(playerTotal)]; }

const SettleReturns::Row& SettleReturns::splitRow(int leftTotal, int rightTotal) {
    return tables().split[Tables::col(leftTotal)][Tables::col(rightTotal)];
}

}  // namespace cardova
