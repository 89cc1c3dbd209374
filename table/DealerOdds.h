#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "table/FlatMemo.h"
#include "table/UnseenCards.h"

namespace cardova {

// Chances of the dealer's final total: 17, 18, 19, 20, 21, then over 21.
struct DealerFinish {
    static constexpr std::size_t kBust = 5;
    std::array<double, 6> p{};
    static int totalAt(std::size_t i) { return i == kBust ? 22 : 17 + static_cast<int>(i); }
};

// Every way the dealer's hand can end from one up card: the multiset of
// cards taken (the hole card included), the final total and the number of
// orders in which those cards are drawn without the dealer stopping early.
// The chance of one such hand from a set of unseen cards is a product of
// falling factorials, so the dealer's odds for any unseen cards are a sum
// over this list, with no search.
struct DealerEndings {
    struct Ending {
        std::uint8_t bucket = 0;  // index into DealerFinish::p
        std::uint8_t cards = 0;   // cards taken
        std::uint8_t kinds = 0;   // entries used in `factor`
        std::array<std::uint8_t, UnseenCards::kKinds> factor{};  // kind * 17 + copies of that kind
        double orders = 0;
    };
    std::vector<Ending> endings;

    // Built once per up card and rule, then shared (read-only) by every caller.
    static const DealerEndings& of(int upCount, bool forced);
};

// The dealer's play from the up card: the hole card is one of the unseen
// cards, then cards are drawn while the total is 16 or less (a soft 17
// stands). With `forced`, the dealer takes one card after the hole card
// whatever its total, as after a double down or a right split hand that
// reached 21 or went over. Exact over the unseen cards, memoised per set.
class DealerOdds {
public:
    explicit DealerOdds(int upCount);

    DealerFinish finish(const UnseenCards& unseen, bool forced);

private:
    const DealerEndings& normal_;
    const DealerEndings& forced_;
    FlatMemo<DealerFinish> memo_{1u << 12};
};

}  // namespace cardova
