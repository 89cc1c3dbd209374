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
};

// The dealer's odds for one set of unseen cards under both rules: as usual,
// and forced to take one card after the hole card.
struct DealerOutcomes {
    DealerFinish forced;  // first: a finished hand reads only these
    DealerFinish usual;
};

// Every way the dealer's hand can end from one up card: the multiset of
// cards taken (the hole card included), the final total and the number of
// orders in which those cards are drawn without the dealer stopping early.
// The chance of one such hand is a product of falling factorials of the
// unseen counts, so the dealer's odds for any unseen cards are a sum over
// this list, with no search.
//
// The forced rule differs from the usual one only where the hole card
// already makes 17 or more, so its list is the usual one less the hands that
// stand on two cards plus the hands that go on with the forced card.
struct DealerEndings {
    enum Part : std::uint8_t { kUsual, kStandsOnTwo, kForcedOn };
    // A run of endings of one part, final total and number of cards taken,
    // padded with endings of no weight to a whole number of blocks.
    static constexpr std::size_t kBlock = 4;
    struct Group {
        std::uint32_t begin = 0, end = 0;
        std::uint8_t part = kUsual, bucket = 0, cards = 0;
        bool endsRun = true;  // the next group is of another part or final total
        // Where the endings that take no more aces than [n] end, to a whole block.
        std::array<std::uint32_t, 5> endWithAces{};
    };
    std::vector<Group> groups;
    // copies[kind][ending]: cards of that kind the ending takes.
    std::array<std::vector<double>, UnseenCards::kKinds> copies;
    // Orders times the falling factorials for the deck less the up card.
    std::vector<double> fromDeck;
    std::array<int, UnseenCards::kKinds> deck{};  // the deck less the up card

    std::size_t size() const { return fromDeck.size(); }

    // Built once per up card, then shared (read-only) by every caller.
    static const DealerEndings& of(int upCount);
};

// The dealer's play from the up card: the hole card is one of the unseen
// cards, then cards are drawn while the total is 16 or less (a soft 17
// stands). With `forced`, the dealer takes one card after the hole card
// whatever its total, as after a double down or a right split hand that
// reached 21 or went over. Exact over the unseen cards, memoised per set.
//
// The player's search asks for sets that mostly differ from one asked just
// before by a card or two, so the weight of every ending is kept for a chain
// of sets and a new set is worked out from the nearest larger one in the
// chain: one multiplication per ending instead of a product of factorials.
class DealerOdds {
public:
    explicit DealerOdds(int upCount);

    // Valid until the next call.
    const DealerOutcomes& outcomes(const UnseenCards& unseen) { return learn(unseen, Keep::Weights); }
    // The same where the search goes no deeper, so the set need not be kept
    // in the chain when its odds are known already.
    const DealerOutcomes& outcomesAtEnd(const UnseenCards& unseen) {
        if (const DealerOutcomes* known = memo_.find(unseen.code())) return *known;
        // Nothing is worked out from these cards, so their weights need not be kept.
        return learn(unseen, Keep::OddsOnly);
    }
    // The odds for these cards when they are worked out already.
    const DealerOutcomes* known(std::uint32_t code) const { return memo_.find(code); }
    // The search passes through these cards: sets asked for below them are
    // worked out from them.
    void passThrough(const UnseenCards& unseen) { follow(unseen); }
    // Makes room for the odds of this many sets at once.
    void reserve(std::size_t sets) { memo_.reserve(sets); }
    // The odds for these cards are about to be asked for.
    void prefetch(std::uint32_t code) const { memo_.prefetch(code); }
    // What the worked-out odds hold on to.
    std::size_t bytes() const { return memo_.bytes() + chain_.size() * endings_.size() * sizeof(double); }

private:
    struct Link {
        std::uint64_t packed = 0;  // the unseen counts
        std::uint32_t code = 0;
        bool known = false;    // `odds` holds the dealer's odds for these cards
        bool weighed = false;  // `weight` holds the weight of every ending
        DealerOutcomes odds;
        std::vector<double> weight;
    };

    Link& follow(const UnseenCards& unseen);
    enum class Keep { Weights, OddsOnly };
    const DealerOutcomes& learn(const UnseenCards& unseen, Keep keep);
    DealerOutcomes weigh(std::size_t link, Keep keep);

    const DealerEndings& endings_;
    std::vector<Link> chain_;  // each set inside the one before
    std::size_t depth_ = 0;    // links in use
    // The forced odds share their slot's first line with the key.
    FlatMemo<DealerOutcomes, 128> memo_{1u << 8};
};

}  // namespace cardova
