/*
 * Answers what may happen next in a hand: which moves are open, where a card goes, how it changes
 * the totals and what follows its landing. The functions keep nothing between calls; those that
 * change a hand return an altered copy, which the caller has to store. Card dealing and the
 * follow-up checks share the split and double flags, so the order in which these are set decides
 * later answers.
 */
#include "table/HandRules.h"

#include "table/AceRule.h"

namespace cardova {

// ---- the player's moves ----

bool playerMayAct(const HandState& s, double now) {
    return s.phase_ == TablePhase::PlayerTurn && s.movesInFlight_ == 0 && now >= s.controlsRestAt_;
}

bool pairDealt(const HandState& s) { return s.initialCardCount >= 4 && s.firstCardName == s.secondCardName; }

bool mayHit(const HandState& s, double now) { return playerMayAct(s, now); }

bool mayStand(const HandState& s, double now) { return playerMayAct(s, now); }

bool maySplit(const HandState& s, double now) {
    return playerMayAct(s, now) && s.firstDecisionOpen_ && !s.issplitClicked && pairDealt(s);
}

// A pair is kept from doubling by isDoubleDownButtonOff, which withSplitOffer() sets; the rank
// names are not looked at here.
bool mayDouble(const HandState& s, double now) {
    return playerMayAct(s, now) && s.firstDecisionOpen_ && !s.issplitClicked && !s.isDoubleDownButtonOff &&
           !s.isDoubleDownClicked;
}

bool maySurrender(const HandState& s, double now) {
    return playerMayAct(s, now) && s.firstDecisionOpen_ && !s.issplitClicked;
}

// Comes back empty whenever playerMayAct() says no, for instance while the buttons still slide.
// HandRecorder then falls back on the rules alone.
MoveSet movesOpen(const HandState& s, double now) {
    MoveSet open;
    if (mayStand(s, now)) open.add(Move::Stand);
    if (mayHit(s, now)) open.add(Move::Hit);
    if (mayDouble(s, now)) open.add(Move::Double);
    if (maySplit(s, now)) open.add(Move::Split);
    if (maySurrender(s, now)) open.add(Move::Surrender);
    return open;
}

// Unlike playerMayAct() this leaves out the controls' rest time, so buttons still sliding away do
// not hold the doubled card back.
bool doubledCardDue(const HandState& s) {
    return s.phase_ == TablePhase::PlayerTurn && s.movesInFlight_ == 0 && !s.issplitClicked;
}

// ---- cards ----

Side playerCardSide(const HandState& s) {
    // Has to be tested first: issplitClicked stays set while the right hand plays and would send
    // its cards to the left.
    if (s.isLeftPlayerDone) return Side::Right;
    return s.issplitClicked ? Side::Left : Side::Player;
}

std::optional<Side> openingSide(int n) {
    switch (n) {
        case 1:
        case 3: return Side::Player;
        case 2:
        case 4: return Side::Dealer;
        default: return std::nullopt;
    }
}

namespace {

// Each opening card also seeds one split hand, in case the pair is split later. Two eights give
// playerScore_ 16 and both split totals 8.
void openingPlayerCard(HandState& s, CardName rank, int v) {
    addByAceRule(s.playerScore_, s.playerAcecardCount, v);
    if (s.initialCardCount == 1) {
        s.firstCardName = cardNameText(rank);
        s.playerScoreSplit_1 = v;
    } else if (s.initialCardCount == 3) {
        s.secondCardName = cardNameText(rank);
        s.playerScoreSplit_2 = v;
    }
}

void openingDealerCard(HandState& s, int v) {
    if (s.initialCardCount == 2) s.dealerScore_ = v;  // the up card: the dealer's total starts at its count
    if (v == kAceCount) ++s.dealerAceCardCount;
    if (s.initialCardCount != 4) return;
    // The hole card stays out of the total until it turns; a second ace counts 1.
    if (s.dealerScore_ >= 11 && v == kAceCount) {
        // With an ace up, the soft count has just risen to 2. This ace is fixed at 1 and cannot be
        // lowered again, so the count goes back to 1.
        s.hiddenCardValue = 1;
        --s.dealerAceCardCount;
    } else {
        s.hiddenCardValue = v;
    }
}

}  // namespace

// For an opening card, initialCardCount must already include the card being dealt, since it tells
// the first from the third and the up card from the hole card. The split sides ignore `kind`.
HandState withCard(const HandState& before, Side side, CardKind kind, CardName rank) {
    HandState s = before;
    const int v = countOfRank(rank);
    switch (side) {
        case Side::Player:
            if (kind == CardKind::Opening)
                openingPlayerCard(s, rank, v);
            else
                addByAceRule(s.playerScore_, s.playerAcecardCount, v);
            break;
        case Side::Dealer:
            if (kind == CardKind::Opening)
                openingDealerCard(s, v);
            else
                addByAceRule(s.dealerScore_, s.dealerAceCardCount, v);
            break;
        case Side::Left: addByAceRule(s.playerScoreSplit_1, s.playerAcecardCount1, v); break;
        case Side::Right: addByAceRule(s.playerScoreSplit_2, s.playerAcecardCount2, v); break;
    }
    return s;
}

HandState withSplitOffer(const HandState& before) {
    HandState s = before;
    if (s.firstCardName == cardNameText(CardName::ACE)) {
        // The opening deal stored the aces' counts in the split totals but left their soft counts
        // alone, so they are raised here. Applying this twice to one hand would count each ace
        // twice.
        ++s.playerAcecardCount1;
        ++s.playerAcecardCount2;
    }
    s.isDoubleDownButtonOff = true;
    return s;
}

// Two flags change together: isLeftPlayerDone sends the next cards to the right hand, and
// checkOnce makes the next stand settle the split instead of ending the left hand again.
HandState withLeftHandDone(const HandState& before) {
    HandState s = before;
    s.isLeftPlayerDone = true;
    s.checkOnce = true;
    return s;
}

bool inPlay(const HandState& s, Side side) {
    switch (side) {
        case Side::Player:
            // A doubled hand takes one last card without a further choice, so it no longer counts
            // as in play.
            return !s.issplitClicked && !s.isDoubleDownClicked &&
                   (s.phase_ == TablePhase::Dealing || s.phase_ == TablePhase::PlayerTurn);
        case Side::Left: return s.issplitClicked && !s.isLeftPlayerDone && s.phase_ == TablePhase::PlayerTurn;
        // The right hand waits its turn in play: it still takes cards later.
        case Side::Right: return s.issplitClicked && s.phase_ == TablePhase::PlayerTurn;
        case Side::Dealer: return false;
    }
    return false;
}

// ---- what follows a card's landing ----

bool naturalDealt(const HandState& s) {
    return !s.issplitClicked && s.cardsOf(Side::Player).count == 2 && s.playerScore_ == 21;
}

OpeningCheck openingCheck(const HandState& s) {
    if (naturalDealt(s)) return OpeningCheck::Natural;
    if (pairDealt(s)) return OpeningCheck::SplitOffer;
    return OpeningCheck::PlayerTurn;
}

// The double is tested before the total, so a doubled 16 that draws a ten still reports
// DealerPlays at 26. Its bust is found by afterDealerCard(), once the dealer's card has landed.
AfterHit afterHit(const HandState& s) {
    if (s.isDoubleDownClicked) return AfterHit::DealerPlays;
    if (s.playerScore_ == 21) return AfterHit::Made21;
    if (isBust(s.playerScore_)) return AfterHit::Bust;
    return AfterHit::PlayOn;
}

// playerScore_ belongs to the unsplit hand, so a split must not be judged by it.
AfterDealerCard afterDealerCard(const HandState& s) {
    return !s.issplitClicked && isBust(s.playerScore_) ? AfterDealerCard::BustEnd : AfterDealerCard::Stand;
}

AfterLeftCard afterLeftCard(const HandState& s) {
    return s.playerScoreSplit_1 >= 21 ? AfterLeftCard::Done : AfterLeftCard::PlayOn;
}

// A bust on the right ends the hand only if the left is bust too. With 24 left and 23 right
// nothing remains to compare; with 18 left the dealer still has to draw against it.
AfterRightCard afterRightCard(const HandState& s) {
    if (s.playerScoreSplit_2 < 21) return AfterRightCard::PlayOn;
    if (isBust(s.playerScoreSplit_2) && isBust(s.playerScoreSplit_1)) return AfterRightCard::BothBust;
    return AfterRightCard::DealerDraws;
}

SplitStand splitStand(const HandState& s) { return s.checkOnce ? SplitStand::Settle : SplitStand::EndLeft; }

}  // namespace cardova
