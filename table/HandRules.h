#pragma once
#include <optional>

#include "table/Advisor.h"
#include "table/HandState.h"

namespace cardova {

// The rules of what comes next in a hand, as pure functions over its state.
// The table's sources only move cards and buttons and ask these what follows.

// A card comes from the opening deal or is drawn afterwards (a hit, a split
// hand's card, the dealer's draw).
enum class CardKind { Opening, Drawn };

// ---- the player's moves ----

// A move may start now: the player's turn, no card on its way and the
// sliding buttons at rest at `now`.
bool playerMayAct(const HandState& s, double now);
// The opening cards are a pair of the same rank (a king and a queen are not).
bool pairDealt(const HandState& s);
bool mayHit(const HandState& s, double now);
bool mayStand(const HandState& s, double now);
// Once, at the first decision, with a pair.
bool maySplit(const HandState& s, double now);
// At the first decision only, never with a pair nor after a split.
bool mayDouble(const HandState& s, double now);
// At the first decision only, never after a split.
bool maySurrender(const HandState& s, double now);
// All of the above at once.
MoveSet movesOpen(const HandState& s, double now);
// The doubled card may be dealt: the stake was taken at a decision that is still open.
bool doubledCardDue(const HandState& s);

// ---- cards ----

// The hand the player's next drawn card goes to.
Side playerCardSide(const HandState& s);
// The side the opening deal's draw number `n` (1 to 4) goes to; none after the fourth.
std::optional<Side> openingSide(int n);
// The hand after `rank` has been dealt to `side`: its totals by the ace rule,
// the opening ranks for the split offer, the hole card held back unseen.
HandState withCard(const HandState& s, Side side, CardKind kind, CardName rank);
// The hand once a pair is offered for splitting: two aces start two soft
// hands, and double down is off for the rest of the hand.
HandState withSplitOffer(const HandState& s);
// The hand once its left split hand is over: the player's cards go to the right.
HandState withLeftHandDone(const HandState& s);

inline bool isBust(int total) { return total > 21; }
// The hand of `side` is still being played: a soft total then shows both its counts.
bool inPlay(const HandState& s, Side side);
// The dealer draws on 16 or less and stands on every 17, soft 17 included.
inline bool dealerMustDraw(int dealerTotal) { return dealerTotal <= 16; }

// ---- what follows a card's landing ----

// The opening deal is over (the hole card has landed).
enum class OpeningCheck { Natural, SplitOffer, PlayerTurn };
OpeningCheck openingCheck(const HandState& s);
// The player's two opening cards make 21: a natural, paid as a blackjack
// (21 reached by a hit is not one).
bool naturalDealt(const HandState& s);

// A drawn card of the unsplit hand has landed.
enum class AfterHit {
    DealerPlays,  // it was the doubled card: the hole card turns and the dealer takes a card
    Made21,       // the turn is over; the dealer's total decides whether it draws first
    Bust,
    PlayOn,
};
AfterHit afterHit(const HandState& s);

// A card drawn by the dealer has landed.
enum class AfterDealerCard {
    BustEnd,  // the doubled hand went over 21: the dealer's card was its last
    Stand,    // the stand evaluation (or the split settlement) goes on
};
AfterDealerCard afterDealerCard(const HandState& s);

// A card of the left split hand has landed.
enum class AfterLeftCard {
    PlayOn,
    Done,  // 21 or over: the right hand takes its second card at once
};
AfterLeftCard afterLeftCard(const HandState& s);

// A card of the right split hand has landed.
enum class AfterRightCard {
    PlayOn,
    BothBust,     // the hand ends at once; the dealer draws nothing
    DealerDraws,  // 21 or over: the dealer takes at least one card
};
AfterRightCard afterRightCard(const HandState& s);

// The stand of a split hand.
enum class SplitStand {
    EndLeft,  // the left hand is over: the right one takes its second card
    Settle,   // the right hand is over: the dealer plays and both are settled
};
SplitStand splitStand(const HandState& s);

}  // namespace cardova
