#include "table/HandOdds.h"

#include <algorithm>
#include <array>

#include "table/AceRule.h"
#include "table/LeftHandRule.h"
#include "table/SettleReturns.h"

namespace cardova {
namespace {

enum Tag : int { kUnsplit = 1, kLeft, kRightStart, kRight };

// Against a dealer who stands on 17 or more, every total of 16 or less
// settles alike, and so does every bust.
int settleClass(int total) { return total > 21 ? 22 : std::max(total, 16); }

// From 11 or less, or a soft 16 or less, no card can bust the hand or leave
// it standing worse than now (every total up to 16 stands alike), and the
// unseen card it takes leaves the dealer's odds the same on average. So one
// more card is never worse than standing, and the stand need not be valued.
bool hitNeverWorse(int total, int softAces) { return softAces > 0 ? total <= 16 : total <= 11; }

// A right hand on a hard 9 or less can neither go over nor reach 21 with one
// card (which would make the dealer take one), so the same holds for it. So
// it does on a hard 11 or a soft 16 or less while the left hand cannot beat
// a dealer who stands on his first two cards (16 or less, 17, or bust): a
// 21 then wins or pushes whatever the forced card does, and where the
// dealer would have drawn anyway the forced card changes nothing.
bool rightHitNeverWorse(int total, int softAces, int leftClass) {
    if (softAces == 0 && total <= 9) return true;
    if (leftClass > 17 && leftClass <= 21) return false;
    return softAces > 0 ? total <= 16 : total <= 11;
}

// The expected net result against the dealer's odds, `stake` being what was put down.
double expect(const DealerFinish& f, const SettleReturns::Row& returns, double stake) {
    double v = 0.0;
    for (std::size_t i = 0; i < f.p.size(); ++i) v += f.p[i] * (returns[i] - stake);
    return v;
}

// c / n for every count of one kind and every number of unseen cards,
// worked out once: the same figures, with no division per card.
constexpr int kMostOfAKind = 16, kMostUnseen = 52;
constexpr auto kShares = [] {
    std::array<std::array<double, kMostOfAKind + 1>, kMostUnseen + 1> t{};
    for (int n = 1; n <= kMostUnseen; ++n)
        for (int c = 0; c <= kMostOfAKind; ++c)
            t[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)] = static_cast<double>(c) / n;
    return t;
}();
double shareOf(int c, int n) { return kShares[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)]; }

double meanOf(const DealerFinish& f, const SettleReturns::Row& returns) {
    double v = 0.0;
    for (std::size_t i = 0; i < f.p.size(); ++i) v += f.p[i] * returns[i];
    return v;
}

}  // namespace

double HandOdds::safeCardShare(int total, int softAces) const {
    if (softAces > 0 || total < 11) return 1.0;
    int safe = unseen_.left(kAceKind);  // counts 1 on a total of 11 or more
    for (int kind = 0; kind < UnseenCards::kKinds - 1 && UnseenCards::countOf(kind) <= 21 - total; ++kind)
        safe += unseen_.left(kind);
    return unseen_.total() > 0 ? static_cast<double>(safe) / unseen_.total() : 0.0;
}

// The most a hit can be worth when every card that keeps the hand alive
// reaches `bestAfterSafe` and every other card gives `bustValue`.
double HandOdds::hopefulHit(int total, int softAces, double bestAfterSafe, double bustValue) const {
    const double safe = safeCardShare(total, softAces);
    return safe * bestAfterSafe + (1.0 - safe) * bustValue;
}

// The best of standing and hitting, where hitting need not be valued when
// even its most hopeful outcome cannot beat the stand. Nothing is
// approximated: the hit is valued whenever it could win.
template <class Hit>
double HandOdds::bestOf(double standValue, double hitAtMost, Hit&& hit) {
    if (hitAtMost <= standValue) return standValue;
    return std::max(standValue, hit());
}

HandOdds::HandOdds(int dealerUpCount, const UnseenCards& unseen, Search search)
    : up_(dealerUpCount), search_(search), unseen_(unseen), dealer_(dealerUpCount) {}


// The chance-weighted sum over the next card of valueAfter(total, softAces),
// with that card taken out of the unseen ones while it is valued.
template <class F>
double HandOdds::overNextCard(int total, int softAces, F&& valueAfter) {
    const int n = unseen_.total();
    double sum = 0.0;
    for (int kind = 0; kind < UnseenCards::kKinds && n > 0; ++kind) {
        const int c = unseen_.left(kind);
        if (c == 0) continue;
        int t = total, s = softAces;
        addByAceRule(t, s, UnseenCards::countOf(kind));
        unseen_.take(kind);
        sum += shareOf(c, n) * valueAfter(t, s);
        unseen_.putBack(kind);
    }
    return sum;
}

double HandOdds::stand(int total) { return expect(dealer_.outcomes(unseen_).usual, SettleReturns::standRow(total), 1.0); }

double HandOdds::hit(int total, int softAces) {
    // A hit to 21 ends the turn and settles as a stand on 21 would.
    return overNextCard(total, softAces, [this](int t, int s) {
        if (t > 21) return -1.0;
        return t == 21 ? stand(21) : bestUnsplit(t, s);
    });
}

double HandOdds::bestUnsplit(int total, int softAces) {
    const std::uint64_t k = key(kUnsplit, total, softAces, 0);
    if (const double* v = memo_.find(k)) return *v;
    if (hitNeverWorse(total, softAces)) {
        dealer_.passThrough(unseen_);
        const double v = hit(total, softAces);
        memo_.put(k, v);
        return v;
    }
    // The most a hand can win is half its stake.
    const double standValue = stand(total);
    const double v = bestOf(standValue, hopefulHit(total, softAces, 0.5, -1.0), [&] { return hit(total, softAces); });
    memo_.put(k, v);
    return v;
}

double HandOdds::doubleDown(int total, int softAces) {
    // Two stakes ride on the one card; the dealer then takes a card whatever its total.
    return overNextCard(total, softAces, [this](int t, int) {
        if (t > 21) return -2.0;
        return 2.0 * expect(dealer_.outcomesAtEnd(unseen_).forced, SettleReturns::standRow(t), 1.0);
    });
}

double HandOdds::split(int pairCount) {
    // Splitting a low pair or aces values up to some 200,000 positions over
    // up to some 47,000 sets: room for them up front spares the tables
    // growing step by step, and no more keeps the dealer's table small.
    if (pairCount <= 5 || pairCount == kAceCount) {
        memo_.reserve(std::size_t{1} << 17);
        dealer_.reserve(std::size_t{1} << 15);
    }
    const int soft = pairCount == kAceCount ? 1 : 0;
    return overNextCard(pairCount, soft, [&](int t, int s) { return leftBest(pairCount, t, s); });
}

double HandOdds::leftStand(int rightFirst, int leftTotal) { return rightStart(rightFirst, settleClass(leftTotal)); }

double HandOdds::leftHit(int rightFirst, int leftTotal, int leftSoftAces) {
    for (int kind = 0; kind < UnseenCards::kKinds; ++kind) {
        if (unseen_.left(kind) == 0) continue;
        int t = leftTotal, s = leftSoftAces;
        addByAceRule(t, s, UnseenCards::countOf(kind));
        if (t < 21) memo_.prefetch(keyAt(unseen_.codeWithout(kind), kLeft, t, s, rightFirst));
    }
    return overNextCard(leftTotal, leftSoftAces, [&](int t, int s) { return leftBest(rightFirst, t, s); });
}

double HandOdds::leftBest(int rightFirst, int total, int softAces) {
    // At 21 or over the left hand is finished and the right one gets its card.
    if (total >= 21) return leftStand(rightFirst, total);
    const std::uint64_t k = key(kLeft, total, softAces, rightFirst);
    if (const double* v = memo_.find(k)) return *v;
    dealer_.passThrough(unseen_);
    // Where the better move is known the other is not valued. hitNeverWorse
    // holds for the left hand too, whose stand only starts the right one (not
    // for the right hand: its 21 makes the dealer take a card, which may cost
    // the left hand). The rule table names more: most of the search lies
    // below the left hand's hits on a high total, which end mostly in a bust
    // and a right hand played alone, and a stand on a low one starts a right
    // hand of its own.
    const bool known = search_ == Search::Usual && softAces == 0;
    if (hitNeverWorse(total, softAces) || (known && total <= leftHardHitsThrough(rightFirst, up_))) {
        const double v = leftHit(rightFirst, total, softAces);
        memo_.put(k, v);
        return v;
    }
    if (known && total >= leftHardStandsFrom(rightFirst, up_)) {
        const double v = leftStand(rightFirst, total);
        memo_.put(k, v);
        return v;
    }
    // Two hands win at most a stake; a bust left hand leaves at most half a stake for the right.
    const double standValue = leftStand(rightFirst, total);
    const double v =
        bestOf(standValue, hopefulHit(total, softAces, 1.0, -0.5), [&] { return leftHit(rightFirst, total, softAces); });
    memo_.put(k, v);
    return v;
}

double HandOdds::rightStart(int rightFirst, int leftTotal) {
    const std::uint64_t k = key(kRightStart, leftTotal, rightFirst, 0);
    if (const double* v = memo_.find(k)) return *v;
    dealer_.passThrough(unseen_);
    const int soft = rightFirst == kAceCount ? 1 : 0;
    const double v = overNextCard(rightFirst, soft, [&](int t, int s) { return rightBest(leftTotal, t, s); });
    memo_.put(k, v);
    return v;
}

double HandOdds::rightStand(int leftTotal, int rightTotal) {
    return settleSplit(settleClass(leftTotal), rightTotal, false);
}

double HandOdds::rightHit(int leftTotal, int rightTotal, int rightSoftAces) {
    const int left = settleClass(leftTotal);
    const SettleReturns::Row& at21 = SettleReturns::splitRow(left, 21);
    const SettleReturns::Row& over = SettleReturns::splitRow(left, 22);
    // What each card leads to is mostly far apart in memory and mostly known
    // already: ask for all of it first, read what is known in one go, so the
    // waits overlap, and only then work out the rest, card by card.
    struct Next {
        int total, soft;
        bool known;
        double value;
    };
    std::array<Next, UnseenCards::kKinds> next;  // filled for the kinds left
    for (int kind = 0; kind < UnseenCards::kKinds; ++kind) {
        if (unseen_.left(kind) == 0) continue;
        Next& x = next[static_cast<std::size_t>(kind)];
        x.total = rightTotal;
        x.soft = rightSoftAces;
        x.known = false;
        addByAceRule(x.total, x.soft, UnseenCards::countOf(kind));
        const std::uint32_t code = unseen_.codeWithout(kind);
        if (x.total < 21)
            memo_.prefetch(keyAt(code, kRight, x.total, x.soft, left));
        else if (x.total == 21 || left <= 21)
            dealer_.prefetch(code);
    }
    for (int kind = 0; kind < UnseenCards::kKinds; ++kind) {
        if (unseen_.left(kind) == 0) continue;
        Next& x = next[static_cast<std::size_t>(kind)];
        const std::uint32_t code = unseen_.codeWithout(kind);
        if (x.total < 21) {
            if (const double* v = memo_.find(keyAt(code, kRight, x.total, x.soft, left))) {
                x.value = *v;
                x.known = true;
            } else {
                dealer_.prefetch(code);  // for its stand
            }
        } else if (x.total > 21 && left > 21) {
            x.value = -2.0;  // both over 21: the dealer draws nothing
            x.known = true;
        } else if (const DealerOutcomes* o = dealer_.known(code)) {
            // A card that ends the hand settles it here, as rightBest would.
            x.value = expect(o->forced, x.total > 21 ? over : at21, 2.0);
            x.known = true;
        }
    }
    const int n = unseen_.total();
    double sum = 0.0;
    for (int kind = 0; kind < UnseenCards::kKinds; ++kind) {
        const int c = unseen_.left(kind);
        if (c == 0) continue;
        Next& x = next[static_cast<std::size_t>(kind)];
        if (!x.known) {
            unseen_.take(kind);
            x.value = x.total < 21 ? rightBest(left, x.total, x.soft)
                                   : expect(dealer_.outcomesAtEnd(unseen_).forced, x.total > 21 ? over : at21, 2.0);
            unseen_.putBack(kind);
        }
        sum += shareOf(c, n) * x.value;
    }
    return sum;
}

double HandOdds::rightBest(int leftTotal, int total, int softAces) {
    if (total > 21) {
        // Both over 21: the hand ends and the dealer draws nothing.
        if (leftTotal > 21) return -2.0;
        return settleSplit(leftTotal, 22, true);
    }
    // The right hand at 21 ends the turn and the dealer must take a card.
    if (total == 21) return settleSplit(leftTotal, 21, true);
    const std::uint64_t k = key(kRight, total, softAces, leftTotal);
    if (const double* v = memo_.find(k)) return *v;
    if (rightHitNeverWorse(total, softAces, leftTotal)) {
        dealer_.passThrough(unseen_);
        const double v = rightHit(leftTotal, total, softAces);
        memo_.put(k, v);
        return v;
    }
    const double standValue = rightStand(leftTotal, total);
    const double v = bestOf(standValue, rightHitAtMost(leftTotal, total, softAces),
                            [&] { return rightHit(leftTotal, total, softAces); });
    memo_.put(k, v);
    return v;
}

// A right hand's cards that end it (21 or over) leave the left hand to
// settle against the dealer's forced card. Averaged over every card, the
// dealer's odds after one card is gone are his odds for the cards unseen
// now, so the left hand gets no more on those cards than its return against
// these odds. With that, most hits on a high total are seen to lose
// without valuing them.
double HandOdds::rightHitAtMost(int leftTotal, int total, int softAces) {
    const double leftBestCase = leftTotal > 21 ? -1.0 : 0.5;
    const double hopeful = hopefulHit(total, softAces, leftBestCase + 0.5, leftBestCase - 1.0);
    if (leftTotal > 21 || softAces > 0 || total < 12 || total > 20 || unseen_.total() == 0) return hopeful;
    const double n = unseen_.total();
    const int makes21 = total == 20 ? kAceKind : 21 - total - 2;
    const double at21 = unseen_.left(makes21) / n;
    const double ends = (1.0 - safeCardShare(total, softAces)) + at21;
    const double leftOnEnds = meanOf(dealer_.outcomes(unseen_).forced, SettleReturns::splitRow(leftTotal, 22));
    // Two winning hands return three stakes, one winning hand one and a half.
    const double bound = (1.0 - ends) * 1.0 + std::min(leftOnEnds, ends * 1.5) + at21 * 1.5 - 2.0 * ends;
    return std::min(hopeful, bound);
}

double HandOdds::settleSplit(int leftTotal, int rightTotal, bool forcedDealerCard) {
    // The forced card only follows a right hand that is finished.
    if (forcedDealerCard)
        return expect(dealer_.outcomesAtEnd(unseen_).forced, SettleReturns::splitRow(leftTotal, rightTotal), 2.0);
    return expect(dealer_.outcomes(unseen_).usual, SettleReturns::splitRow(leftTotal, rightTotal), 2.0);
}

}  // namespace cardova
