/*
 * Builds the HandOutcome that the betting side, the history and the net figure read. A settlement
 * is scanned for its payout and blackjack steps, and the hand's totals supply the rest; surrenders
 * and called-off hands need no steps. The multiplier refers to one hand's stake, so a split pays
 * both its sides through one figure.
 */
#include "table/HandOutcome.h"

#include "betting/Payout.h"
#include "table/HandState.h"

namespace cardova {

namespace {
void pay(HandOutcome& o, int bet, float multiplier) {
    o.paid = true;
    o.multiplier = multiplier;
    o.returned = payoutOf(bet, multiplier);
}
}  // namespace

HandOutcome settledOutcome(const Settlement& s, const HandState& hand, int bet) {
    HandOutcome o;
    bool natural = false;
    for (std::size_t i = 0; i < s.stepCount; ++i) {
        if (s.steps[i].kind == StepKind::Payout) pay(o, bet, s.steps[i].multiplier);
        if (s.steps[i].kind == StepKind::ProfileBlackjack) natural = true;
    }
    if (hand.issplitClicked) {
        o.sideCount = 2;
        o.sides[0] = {splitHandResult(hand.playerScoreSplit_1, hand.dealerScore_), false, false, bet};
        o.sides[1] = {splitHandResult(hand.playerScoreSplit_2, hand.dealerScore_), false, false, bet};
        return o;
    }
    SideOutcome& side = o.sides[0];
    side.staked = bet;
    side.natural = natural;
    // The order decides: a natural comes from its step and a bust from the total, and only then
    // does the multiplier speak. 2 gives a win, 1 a push, and 0, left when no payout step came, a
    // loss.
    if (natural) side.result = HandResult::Won;
    else if (hand.playerScore_ > 21) side.result = HandResult::Bust;
    else if (o.multiplier > 1.0f) side.result = HandResult::Won;
    else if (o.multiplier > 0.0f) side.result = HandResult::Push;
    else side.result = HandResult::Lost;
    return o;
}

HandOutcome surrenderedOutcome(int bet) {
    HandOutcome o;
    o.sides[0] = {HandResult::Lost, false, true, bet};
    pay(o, bet, 0.5f);
    return o;
}

HandOutcome calledOffOutcome(const HandState& hand, int bet) {
    HandOutcome o;
    o.calledOff = true;
    o.sideCount = hand.issplitClicked ? 2 : 1;
    for (std::size_t i = 0; i < o.sideCount; ++i) o.sides[i] = {HandResult::Push, false, false, bet};
    // One stake returns per side, so a called-off split goes out with multiplier 2.
    pay(o, bet, static_cast<float>(o.sideCount));
    return o;
}

}  // namespace cardova
