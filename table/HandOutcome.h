#pragma once
#include <array>
#include <cstddef>

#include "table/Outcomes.h"

namespace cardova {

struct HandState;

// What one side of the table came to: the unsplit hand, or each split hand.
struct SideOutcome {
    HandResult result = HandResult::Lost;
    bool natural = false;      // an opening 21 paid as a blackjack
    bool surrendered = false;  // given up at the first decision: half the stake comes back
    int staked = 0;            // the coins it took, a double down's second stake included
};

// How a hand ended, built once when it is settled, surrendered or called off
// and raised once (HandReports::settled). The payout, the hand's record in
// the history, the net figure beside the bet and the surrender all read it.
struct HandOutcome {
    std::array<SideOutcome, 2> sides{};
    std::size_t sideCount = 1;
    bool paid = false;       // something comes back: a payout goes out
    float multiplier = 0;    // the payout's, on one hand's stake
    int returned = 0;        // the coins paid back for the whole hand
    bool calledOff = false;  // no card left for it: the stakes go back and it counts as no hand

    bool split() const { return sideCount == 2; }
    long long staked() const {
        long long sum = 0;
        for (std::size_t i = 0; i < sideCount; ++i) sum += sides[i].staked;
        return sum;
    }
    long long net() const { return returned - staked(); }
};

// A settlement of the hand in `hand`, each of its hands staked `bet`.
HandOutcome settledOutcome(const Settlement& s, const HandState& hand, int bet);
// The unsplit hand given up at `bet`.
HandOutcome surrenderedOutcome(int bet);
// The hand in `hand` called off: every stake comes back.
HandOutcome calledOffOutcome(const HandState& hand, int bet);

}  // namespace cardova
