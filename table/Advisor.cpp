/*
 * Values each move open in a blackjack position and picks the best. MoveAdvisor::advise first
 * rejects positions the table could not show, then trims the caller's moves to those the rules
 * offer, and only then asks HandOdds for values. That order matters: the later steps index into
 * the hands without checking sizes, and rely on faultOf having done so. The HandOdds object is
 * kept between calls and reused while the same starting cards are in play.
 */
#include "table/Advisor.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/Log.h"
#include "table/AceRule.h"
#include "table/HandOdds.h"
#include "table/UnseenCards.h"

namespace cardova {
namespace {

struct Total {
    int total = 0;
    int softAces = 0;
};

// Counts the cards in order by the table's ace rule. Ace, ace, nine runs 11, 12, 21 with one ace
// still counting 11; a five after that makes 26, which the soft ace brings down to 16.
Total totalOf(const std::vector<CardName>& cards) {
    Total t;
    for (CardName c : cards) addByAceRule(t.total, t.softAces, countOfRank(c));
    return t;
}

bool validRank(CardName c) {
    const int r = static_cast<int>(c);
    return r >= 0 && r < kRankCount;
}

// Why the table could not show this position, or empty when it could.
const char* faultOf(const TableView& v) {
    std::array<int, kRankCount> seen{};
    // One tally covers the dealer's card and both hands, because together they may hold at most
    // kSuitCount cards of a rank. The rank is validated before it serves as an index.
    auto count = [&](CardName c) {
        if (!validRank(c)) return false;
        return ++seen[static_cast<std::size_t>(c)] <= kSuitCount;
    };
    if (!count(v.dealerUp)) return "a card of no known rank, or a fifth card of one rank";
    for (const auto* cards : {&v.hand, &v.rightHand})
        for (CardName c : *cards)
            if (!count(c)) return "a card of no known rank, or a fifth card of one rank";
    if (!v.split) {
        if (!v.rightHand.empty() || v.leftDone) return "a right hand without a split";
        if (v.hand.size() < 2) return "fewer than two cards in the hand";
        if (totalOf(v.hand).total >= 21) return "a hand of 21 or more has no decision";
        return nullptr;
    }
    if (v.hand.empty() || v.rightHand.empty()) return "a split hand without cards";
    // The rank itself must match, not just the count: two different ranks that both count 10 are
    // not a pair.
    if (v.hand.front() != v.rightHand.front()) return "split hands that do not start with the same rank";
    // While the left hand is played the right one still holds only its first card.
    if (!v.leftDone) {
        if (v.hand.size() < 2 || v.rightHand.size() != 1) return "a left hand in play with the wrong cards";
        if (totalOf(v.hand).total >= 21) return "a left hand of 21 or more has no decision";
        return nullptr;
    }
    // The finished left hand may have any total, a bust included; only the hand being played must
    // be below 21.
    if (v.hand.size() < 2 || v.rightHand.size() < 2) return "a right hand in play with the wrong cards";
    if (totalOf(v.rightHand).total >= 21) return "a right hand of 21 or more has no decision";
    return nullptr;
}

// Reduces the cards to totals and soft aces and picks the HandOdds call for the stage of play.
// After a split, v.hand is the left hand, and any move but Stand is valued as a hit; that holds
// because movesAllowedBy offers only those two there.
double valueOfMove(HandOdds& odds, const TableView& v, Move m) {
    const Total hand = totalOf(v.hand);
    if (!v.split) {
        switch (m) {
            case Move::Stand: return odds.stand(hand.total);
            case Move::Hit: return odds.hit(hand.total, hand.softAces);
            case Move::Double: return odds.doubleDown(hand.total, hand.softAces);
            case Move::Split: return odds.split(countOfRank(v.hand.front()));
            case Move::Surrender: return HandOdds::surrender();
        }
    }
    if (!v.leftDone) {
        const int rightFirst = countOfRank(v.rightHand.front());
        return m == Move::Stand ? odds.leftStand(rightFirst, hand.total)
                                : odds.leftHit(rightFirst, hand.total, hand.softAces);
    }
    // The left hand's final total goes along with the right hand's, as the value of the position
    // covers both.
    const Total right = totalOf(v.rightHand);
    return m == Move::Stand ? odds.rightStand(hand.total, right.total)
                            : odds.rightHit(hand.total, right.total, right.softAces);
}

}  // namespace

std::string_view moveText(Move move) {
    switch (move) {
        case Move::Stand: return "stand";
        case Move::Hit: return "hit";
        case Move::Double: return "double";
        case Move::Split: return "split";
        case Move::Surrender: return "surrender";
    }
    return "?";
}

// Stand and hit are open in every position; the other moves need an unsplit hand of exactly two
// cards.
MoveSet movesAllowedBy(const TableView& v) {
    MoveSet moves{Move::Stand, Move::Hit};
    if (v.split || v.hand.size() != 2) return moves;
    moves.add(Move::Surrender);
    // A pair is offered the split instead of the double down.
    moves.add(v.hand[0] == v.hand[1] ? Move::Split : Move::Double);
    return moves;
}

double Advice::valueOf(Move move) const {
    for (const MoveValue& mv : values)
        if (mv.move == move) return mv.value;
    // NaN marks a move that was not valued. It compares unequal even to itself, so test for it
    // with std::isnan.
    return std::numeric_limits<double>::quiet_NaN();
}

MoveAdvisor::MoveAdvisor() = default;
MoveAdvisor::~MoveAdvisor() = default;
MoveAdvisor::MoveAdvisor(MoveAdvisor&&) noexcept = default;
MoveAdvisor& MoveAdvisor::operator=(MoveAdvisor&&) noexcept = default;

// Uses a temporary advisor, so no odds are kept for a later call; hold a MoveAdvisor to reuse them
// through a hand.
std::optional<Advice> advise(const TableView& view, MoveSet allowed) { return MoveAdvisor().advise(view, allowed); }

std::size_t MoveAdvisor::keptBytes() const { return odds_ ? odds_->bytes() : 0; }

std::optional<Advice> MoveAdvisor::advise(const TableView& view, MoveSet allowed) {
    if (const char* fault = faultOf(view)) {
        platform::Log::warning("Zarvik no hint: ", fault);
        return std::nullopt;
    }
    const MoveSet rules = movesAllowedBy(view);
    for (Move m : kMoveOrder) {
        // A move the rules do not offer is dropped with a warning and the rest are still valued.
        // The set is a by-value parameter, so the caller's own copy is untouched.
        if (allowed.has(m) && !rules.has(m)) {
            platform::Log::warning("Zarvik no hint for ", moveText(m), ": the table does not offer it here");
            allowed.remove(m);
        }
    }
    if (allowed.empty()) {
        platform::Log::warning("Zarvik no hint: no move is open");
        return std::nullopt;
    }

    UnseenCards unseen;
    unseen.remove(view.dealerUp);
    for (CardName c : view.hand) unseen.remove(c);
    for (CardName c : view.rightHand) unseen.remove(c);
    // After a split the right hand's first card is the second card the hand was dealt.
    const std::array<CardName, 3> hand{view.dealerUp, view.hand[0], view.split ? view.rightHand[0] : view.hand[1]};
    // The key is the dealer's card and the two cards first dealt. A pair of eights against a six
    // gives six, eight, eight both before and after the split, so the odds object survives the
    // split and only needs the new unseen cards. A different key, or an object grown past
    // kKeptAtMost, gets a fresh one.
    if (odds_ && hand == hand_ && odds_->bytes() <= kKeptAtMost) {
        odds_->setUnseen(unseen);
    } else {
        odds_ = std::make_unique<HandOdds>(countOfRank(view.dealerUp), unseen);
        hand_ = hand;
    }
    HandOdds& odds = *odds_;

    Advice advice;
    // Starts below every finite value, so the first move valued becomes the best even if it loses.
    double bestValue = -std::numeric_limits<double>::infinity();
    for (Move m : kMoveOrder) {
        if (!allowed.has(m)) continue;
        const double value = valueOfMove(odds, view, m);
        advice.values.push_back({m, value});
        // On a tie the earlier move in the list is kept.
        if (value > bestValue) {
            bestValue = value;
            advice.best = m;
        }
    }
    return advice;
}

// Puts the best move first, then every valued move in the order advise stored them. With hit best,
// stand at -0.54 and hit at -0.2, the line is "hint hit stand:-0.5400 hit:-0.2000".
std::string hintLine(const Advice& advice) {
    std::string line = "hint ";
    line += moveText(advice.best);
    for (const MoveValue& mv : advice.values) {
        char number[32];
        // Round first so that a tiny loss never prints as "-0.0000".
        double shown = std::round(mv.value * 10000.0) / 10000.0;
        // This does change something: negative zero equals 0.0, so it is replaced by positive
        // zero. A value of -0.00003 scales to -0.3 and rounds to -0.0, which would otherwise print
        // with its sign.
        if (shown == 0.0) shown = 0.0;
        std::snprintf(number, sizeof number, "%.4f", shown);
        line += ' ';
        line += moveText(mv.move);
        line += ':';
        line += number;
    }
    return line;
}

}  // namespace cardova
