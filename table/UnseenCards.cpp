/*
 * Starts from a full deck and takes cards out by rank, keeping four records of the same counts in
 * step: array, total, mixed-radix code and packed fields.
 */
#include "table/UnseenCards.h"

namespace cardova {
namespace {

constexpr int kTenKind = 8;  // count 10
constexpr int kRanksPerTen = 4;

}  // namespace

UnseenCards::UnseenCards() {
    for (int k = 0; k < kKinds; ++k) {
        const int n = k == kTenKind ? kSuitCount * kRanksPerTen : kSuitCount;
        counts_[static_cast<std::size_t>(k)] = n;
        total_ += n;
        code_ += static_cast<std::uint32_t>(n) * weight(k);
        packed_ += static_cast<std::uint64_t>(n) << (6 * k);
    }
}


int UnseenCards::kindOf(CardName rank) { return countOfRank(rank) - 2; }

bool UnseenCards::remove(CardName rank) {
    const int r = static_cast<int>(rank);
    if (r < 0 || r >= kRankCount) return false;
    const int kind = kindOf(rank);
    // take() on an empty kind would corrupt the other kinds' digits in the code.
    if (counts_[static_cast<std::size_t>(kind)] == 0) return false;
    take(kind);
    return true;
}

}  // namespace cardova
