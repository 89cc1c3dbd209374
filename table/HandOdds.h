#pragma once
#include <cstdint>

#include "table/DealerOdds.h"
#include "table/FlatMemo.h"
#include "table/UnseenCards.h"

namespace cardova {

// Expected net results, in stakes of the opening bet, of the player's moves
// against one dealer up card and the unseen cards of the deck, with the best
// play of every later decision. Totals and soft-ace counts are the table's
// (the ace rule). One object answers many questions about the same deal and
// reuses what it has worked out; it is not meant to be shared between threads.
class HandOdds {
public:
    // Usual values only one move of the left split hand where the better
    // one is known (table/LeftHandRule.h); Exhaustive values both, to check that.
    enum class Search { Usual, Exhaustive };

    HandOdds(int dealerUpCount, const UnseenCards& unseen, Search search = Search::Usual);

    // Moves on to a later position of the same deal (more cards on view).
    // Everything worked out so far stays valid: it is keyed by the unseen cards.
    void setUnseen(const UnseenCards& unseen) { unseen_ = unseen; }
    int dealerUpCount() const { return up_; }
    // What everything worked out so far holds on to.
    std::size_t bytes() const { return memo_.bytes() + dealer_.bytes(); }

    // The unsplit hand, total below 21.
    double stand(int total);
    double hit(int total, int softAces);
    double doubleDown(int total, int softAces);
    static constexpr double surrender() { return -0.5; }
    // Splitting a pair whose cards each count `pairCount`.
    double split(int pairCount);

    // After a split, while the left hand is played (total below 21); the
    // right hand holds its first card, of count `rightFirstCount`.
    double leftStand(int rightFirstCount, int leftTotal);
    double leftHit(int rightFirstCount, int leftTotal, int leftSoftAces);
    // After a split, while the right hand is played (total below 21); the left
    // hand is finished with `leftTotal` (over 21 when it went bust).
    double rightStand(int leftTotal, int rightTotal);
    double rightHit(int leftTotal, int rightTotal, int rightSoftAces);

private:
    template <class F>
    double overNextCard(int total, int softAces, F&& valueAfter);

    template <class Hit>
    double bestOf(double standValue, double hitAtMost, Hit&& hit);
    double hopefulHit(int total, int softAces, double bestAfterSafe, double bustValue) const;
    double rightHitAtMost(int leftTotal, int total, int softAces);
    double safeCardShare(int total, int softAces) const;

    double bestUnsplit(int total, int softAces);
    double leftBest(int rightFirst, int total, int softAces);
    double rightStart(int rightFirst, int leftTotal);
    double rightBest(int leftTotal, int total, int softAces);
    double settleSplit(int leftTotal, int rightTotal, bool forcedDealerCard);

    std::uint64_t key(int tag, int a, int b, int c) const { return keyAt(unseen_.code(), tag, a, b, c); }
    static std::uint64_t keyAt(std::uint32_t code, int tag, int a, int b, int c) {
        return static_cast<std::uint64_t>(code) | static_cast<std::uint64_t>(a) << 25 |
               static_cast<std::uint64_t>(b) << 31 | static_cast<std::uint64_t>(c) << 37 |
               static_cast<std::uint64_t>(tag) << 43;
    }

    int up_;
    Search search_;
    UnseenCards unseen_;
    DealerOdds dealer_;
    FlatMemo<double> memo_{1u << 8};
};

}  // namespace cardova
