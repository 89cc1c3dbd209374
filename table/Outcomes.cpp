/*
 * Turns final totals into a Settlement: the badges to show or hide and the steps to send, in
 * sending order. Nothing here reads or changes the table, so equal totals give equal results, and
 * the payout tables of the advisor are filled by calling these same functions. An empty optional
 * means no settlement yet. A Payout multiplier counts what comes back per stake, 1 being the stake
 * itself, and a lost hand has no Payout step at all.
 */
#include "table/Outcomes.h"

namespace cardova {
namespace {

constexpr int kDealerStands = 17;

Settlement& pushSteps(Settlement& s) { return s.then(StepKind::ProfilePush); }

Settlement& winReports(Settlement& s, bool with17Plus) {
    s.then(StepKind::ProfileWin).then(StepKind::MissionWin);
    if (with17Plus) s.then(StepKind::MissionWinWith17Plus);
    return s;
}

}  // namespace

// Only the dealer's total is compared, so a 21 takes the natural down to a draw and its badge is
// hidden again. The win sends eight steps, the longest list here; Settlement holds ten, and then()
// silently drops what does not fit.
Settlement naturalOutcome(int dealerTotal) {
    Settlement s;
    s.then(StepKind::MatchPlayed);
    if (dealerTotal == 21) {
        s.hide(Badge::Blackjack).show(Badge::Draw).show(Badge::drawDealer);
        pushSteps(s).then(StepKind::Payout, 1.0f);
        return s;
    }
    s.show(Badge::Blackjack).show(Badge::lostDealer);
    s.then(StepKind::ProfileBlackjack).then(StepKind::ProfileWin);
    s.then(StepKind::MissionBlackjack).then(StepKind::MissionWin).then(StepKind::MissionWinWith17Plus);
    s.then(StepKind::Payout, 2.0f).then(StepKind::BlackjackXP);
    return s;
}

std::optional<Settlement> hitTo21Outcome(int dealerTotal) {
    Settlement s;
    if (dealerTotal == 21) {
        s.then(StepKind::MatchPlayed);
        pushSteps(s);
        s.show(Badge::Draw).show(Badge::drawDealer).then(StepKind::Payout, 1.0f);
        return s;
    }
    // The player has 21, so a dealer standing on 17 to 20 is already beaten and no comparison is
    // needed.
    if (dealerTotal >= kDealerStands && dealerTotal <= 20) {
        s.then(StepKind::MatchPlayed);
        winReports(s, true);
        s.show(Badge::Win).show(Badge::lostDealer);
        s.then(StepKind::Payout, kWinMultiplier).then(StepKind::WinXP);
        return s;
    }
    return std::nullopt;
}

Settlement bustOutcome() {
    Settlement s;
    s.then(StepKind::MatchPlayed).show(Badge::Burst).show(Badge::winDealer);
    return s;
}

// The order of the tests matters: the dealer must have finished, then a player over 21 loses, and
// only then does a dealer over 21 pay. With 23 against 22 the hand is therefore lost. After these
// tests both totals are at most 21.
std::optional<Settlement> standOutcome(int d, int p, float winMultiplier) {
    if (d < kDealerStands) return std::nullopt;
    // A hand over 21 never stands; should one get here it is lost, not won.
    if (p > 21) return bustOutcome();
    Settlement s;
    // Works on the still empty s, so it must be called before a branch adds anything to it. No
    // Payout is sent, which is how a loss reads as 0.
    auto loss = [&] {
        s.show(Badge::winDealer).show(Badge::Lost).then(StepKind::MatchPlayed);
        return s;
    };
    if (d > 21) {
        s.show(Badge::burstDealer).show(Badge::Win).then(StepKind::MatchPlayed);
        winReports(s, p > 17).then(StepKind::Payout, winMultiplier).then(StepKind::WinXP);
        return s;
    }
    if (d == 17) {
        if (p > 17) {
            s.show(Badge::Win).show(Badge::lostDealer);
            winReports(s, true).then(StepKind::MatchPlayed).then(StepKind::Payout, winMultiplier).then(StepKind::WinXP);
            return s;
        }
        if (p == 17) {
            s.show(Badge::Draw).show(Badge::drawDealer);
            pushSteps(s).then(StepKind::MatchPlayed).then(StepKind::Payout, 1.0f);
            return s;
        }
        return loss();
    }
    // The player is at most 21 here, so anything but a tie is a loss.
    if (d == 21) {
        if (p == 21) {
            s.show(Badge::Draw).show(Badge::drawDealer);
            pushSteps(s).then(StepKind::MatchPlayed).then(StepKind::Payout, 1.0f);
            return s;
        }
        return loss();
    }
    // 18 to 20
    if (p > d) {
        // Beating 18 to 20 takes at least 19, so the 17-plus report goes out without a further
        // test.
        s.show(Badge::Win).show(Badge::lostDealer).then(StepKind::MatchPlayed);
        winReports(s, true).then(StepKind::Payout, winMultiplier).then(StepKind::WinXP);
        return s;
    }
    if (p == d) {
        s.show(Badge::Draw).show(Badge::drawDealer).then(StepKind::MatchPlayed);
        pushSteps(s).then(StepKind::Payout, 1.0f);
        return s;
    }
    return loss();
}

// The hand's own bust is tested first, so 22 against a dealer's 24 is still Bust, while 20 against
// 24 is Won and 18 against 18 is Push.
HandResult splitHandResult(int s, int d) {
    if (s > 21) return HandResult::Bust;
    if (d > 21 || s > d) return HandResult::Won;
    return s == d ? HandResult::Push : HandResult::Lost;
}

namespace {
Badge splitBadge(HandResult r, bool left) {
    switch (r) {
        case HandResult::Won: return left ? Badge::Win1 : Badge::Win2;
        case HandResult::Push: return left ? Badge::Draw1 : Badge::Draw2;
        case HandResult::Lost: return left ? Badge::Lost1 : Badge::Lost2;
        case HandResult::Bust: return left ? Badge::Burst1 : Badge::Burst2;
    }
    return Badge::Lost1;
}
// What one split hand gets back of its own stake; lost and bust hands both give 0.
float handReturn(HandResult r) { return r == HandResult::Won ? kWinMultiplier : r == HandResult::Push ? 1.0f : 0.0f; }
}  // namespace

Settlement splitOutcome(int leftTotal, int rightTotal, int d) {
    const HandResult left = splitHandResult(leftTotal, d);
    const HandResult right = splitHandResult(rightTotal, d);
    Settlement s;
    s.then(StepKind::MatchPlayed);
    s.show(splitBadge(left, true)).show(splitBadge(right, false));
    // The sum is measured against two stakes but sent as one Payout: two wins give 3, a win and a
    // push 2.5, a win and a loss 1.5, a push and a loss 1.
    const float multiplier = handReturn(left) + handReturn(right);
    const int won = (left == HandResult::Won) + (right == HandResult::Won);
    const int pushed = (left == HandResult::Push) + (right == HandResult::Push);
    if (d > 21) s.show(Badge::burstDealer);
    if (won == 2) {
        // A dealer over 21 already has the burst badge from above, so the lost badge is kept for a
        // dealer who stood.
        if (d <= 21) s.show(Badge::lostDealer);
        s.then(StepKind::Payout, multiplier);
        winReports(s, true).then(StepKind::WinXP);
    } else if (won == 1 && pushed == 1) {
        s.then(StepKind::WinXP).then(StepKind::Payout, multiplier);
        winReports(s, false);
    } else if (pushed == 2) {
        s.show(Badge::drawDealer).then(StepKind::Payout, multiplier).then(StepKind::ProfilePush);
    } else {
        // What remains is a hand lost or bust beside any result. A single win or push here sends
        // its Payout but no win, push or experience step; the dealer's win badge needs both hands
        // to have failed.
        if (won == 0 && pushed == 0) s.show(Badge::winDealer);
        if (multiplier > 0) s.then(StepKind::Payout, multiplier);
    }
    return s;
}

// Takes no dealer total, since two hands over 21 are lost whatever the dealer holds.
Settlement splitBothBustOutcome() {
    Settlement s;
    s.show(Badge::Burst1).show(Badge::Burst2).show(Badge::winDealer).then(StepKind::MatchPlayed);
    return s;
}

}  // namespace cardova
