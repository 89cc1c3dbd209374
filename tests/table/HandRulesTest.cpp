// What comes next in a hand, decided from its state alone: no scene, no clock.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "table/HandRules.h"

namespace cardova {
namespace {

using R = CardName;

// A card landing on `side`, as the table counts it and lays it in its row.
HandState land(HandState s, Side side, CardKind kind, CardName rank) {
    // withCard changes the totals and add fills the row, so a card needs both calls. Without the
    // second the score would be right but the card counts would stay at zero.
    s = withCard(s, side, kind, rank);
    s.cardsOf(side).add({rank, CardTpye::Hearts});
    return s;
}

// The opening deal of two player cards p1, p2 and the dealer's up and hole
// cards, numbered as the table numbers its draws, then the opening check's
// split offer where there is a pair. The player's turn has begun.
HandState opened(CardName p1, CardName up, CardName p2, CardName hole) {
    HandState s;
    s.phase_ = TablePhase::Dealing;
    // Draw order, not grouped by side: the up card comes between the player's two cards, and the
    // hole card is last.
    const CardName order[] = {p1, up, p2, hole};
    for (int n = 1; n <= 4; ++n) {
        // Set before the card lands, because withCard is given no draw number except the one in
        // the state.
        s.initialCardCount = n;
        // openingSide is empty outside 1 to 4, so the dereference relies on the loop bounds.
        s = land(s, *openingSide(n), CardKind::Opening, order[n - 1]);
    }
    // One past the hole card, where openingSide has no side left to deal to.
    s.initialCardCount = 5;
    if (openingCheck(s) == OpeningCheck::SplitOffer) s = withSplitOffer(s);
    s.phase_ = TablePhase::PlayerTurn;
    // Leaves double and surrender open. hit does not clear this flag, so a test that wants the
    // state after a hit has to clear it itself.
    s.firstDecisionOpen_ = true;
    return s;
}

// Asks for the side again before each card, so the same helper serves the unsplit hand, the left
// hand and the right hand. It does not move on from a finished left hand: call withLeftHandDone
// first, or the next card still goes left.
HandState hit(HandState s, std::initializer_list<CardName> ranks) {
    for (CardName r : ranks) s = land(s, playerCardSide(s), CardKind::Drawn, r);
    return s;
}

// The split itself, as the table takes it: the opening cards go one to each hand.
HandState split(HandState s) {
    s.issplitClicked = true;
    s.firstDecisionOpen_ = false;
    // Each call takes the front card of the player's row, so the second call moves what was the
    // second card and leaves that row empty.
    s.moveFirstCard(Side::Player, Side::Left);
    s.moveFirstCard(Side::Player, Side::Right);
    return s;
}

// Adds the hole card to the shown total, for example 6 + 11 = 17 with an ace in the hole, and
// zeroes it so that a second call adds nothing. The soft ace count needs no change, because the
// opening deal has already counted an ace in the hole.
HandState revealed(HandState s) {
    s.dealerScore_ += s.hiddenCardValue;
    s.hiddenCardValue = 0;
    return s;
}

TEST(HandRules, TheOpeningDealCountsEachSideByItsOwnRule) {
    struct Case {
        const char* name;
        CardName p1, up, p2, hole;
        // The soft counts are aces still worth 11. A pair of aces is 11 + 1 = 12 with one soft
        // ace, since counting both as 11 would give 22.
        int player, playerSoft, dealerShown, hidden, dealerSoft;
        OpeningCheck check;
    };
    const Case cases[] = {
        {"pair of aces: 12 with one soft ace, split offered", R::ACE, R::TWO, R::ACE, R::NINE, 12, 1, 2, 9, 0,
         OpeningCheck::SplitOffer},
        {"ace and king: a natural", R::ACE, R::TEN, R::KING, R::NINE, 21, 1, 10, 9, 0, OpeningCheck::Natural},
        {"king and queen count alike but are no pair", R::KING, R::FIVE, R::QUEEN, R::NINE, 20, 0, 5, 9, 0,
         OpeningCheck::PlayerTurn},
        {"two kings are a pair", R::KING, R::FIVE, R::KING, R::NINE, 20, 0, 5, 9, 0, OpeningCheck::SplitOffer},
        {"dealer ace up, ace in the hole: the second ace counts 1", R::TEN, R::ACE, R::SEVEN, R::ACE, 17, 0, 11, 1,
         1, OpeningCheck::PlayerTurn},
        {"dealer six up, ace in the hole: held back as 11", R::TEN, R::SIX, R::SEVEN, R::ACE, 17, 0, 6, 11, 1,
         OpeningCheck::PlayerTurn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HandState s = opened(c.p1, c.up, c.p2, c.hole);
        EXPECT_EQ(s.playerScore_, c.player);
        EXPECT_EQ(s.playerAcecardCount, c.playerSoft);
        EXPECT_EQ(s.dealerScore_, c.dealerShown);  // the hole card is not in it
        EXPECT_EQ(s.hiddenCardValue, c.hidden);
        EXPECT_EQ(s.dealerAceCardCount, c.dealerSoft);
        // opened has already applied any split offer by now, so this also checks that the offer
        // does not change the answer.
        EXPECT_EQ(openingCheck(s), c.check);
        EXPECT_EQ(s.cardsOf(Side::Player).count, 2u);
        EXPECT_EQ(s.cardsOf(Side::Dealer).count, 2u);
        // The up card must stay first in the dealer's row, ahead of the hole card.
        EXPECT_EQ(s.cardsOf(Side::Dealer).cards[0].rank, c.up);
    }
}

// A number before the first card or past the hole card gives no side at all, rather than a default
// one.
TEST(HandRules, TheOpeningDealAlternatesAndStopsAfterTheHoleCard) {
    EXPECT_EQ(openingSide(1), Side::Player);
    EXPECT_EQ(openingSide(2), Side::Dealer);
    EXPECT_EQ(openingSide(3), Side::Player);
    EXPECT_EQ(openingSide(4), Side::Dealer);
    EXPECT_EQ(openingSide(5), std::nullopt);
    EXPECT_EQ(openingSide(0), std::nullopt);
}

TEST(HandRules, ABlackjackIsTwoCardsOnlyAndTwentyOneByAHitIsNot) {
    const HandState natural = opened(R::ACE, R::TEN, R::KING, R::NINE);
    EXPECT_TRUE(naturalDealt(natural));
    EXPECT_EQ(openingCheck(natural), OpeningCheck::Natural);

    // 10 + 5 + 6 reaches 21 with a third card, so the score alone can't be what marks a natural.
    const HandState hitTo21 = hit(opened(R::TEN, R::TEN, R::FIVE, R::NINE), {R::SIX});
    EXPECT_EQ(hitTo21.playerScore_, 21);
    EXPECT_FALSE(naturalDealt(hitTo21));
    EXPECT_EQ(afterHit(hitTo21), AfterHit::Made21);

    // A split ace and a king make 21 on the left, an ordinary 21.
    const HandState splitTo21 = hit(split(opened(R::ACE, R::TEN, R::ACE, R::NINE)), {R::KING});
    EXPECT_EQ(splitTo21.playerScoreSplit_1, 21);
    // The left hand has two cards worth 21 here, the same as a natural, yet the split rules it
    // out.
    EXPECT_FALSE(naturalDealt(splitTo21));
}

TEST(HandRules, AHitCardSaysWhetherTheTurnGoesOn) {
    struct Case {
        const char* name;
        HandState hand;
        int total;
        AfterHit next;
    };
    HandState doubledTo21 = opened(R::SIX, R::TEN, R::FIVE, R::EIGHT);
    // The flag has to be set before the card's outcome is asked for: 6 + 5 + 10 = 21 would
    // otherwise be Made21, and the 22 below would be Bust, instead of both passing to the dealer.
    doubledTo21.isDoubleDownClicked = true;
    doubledTo21 = hit(doubledTo21, {R::KING});
    HandState doubledBust = opened(R::SEVEN, R::TEN, R::FIVE, R::EIGHT);
    doubledBust.isDoubleDownClicked = true;
    doubledBust = hit(doubledBust, {R::KING});
    // In the first row the ace counts 11 for a soft 16; the king would make 26, so the ace drops
    // to 1 and the total is 16 again. An ace drawn on 10 counts 11, but on 11 it counts 1.
    const Case cases[] = {
        {"soft 16 hits a king: hard 16, play on", hit(opened(R::ACE, R::TEN, R::FIVE, R::NINE), {R::KING}), 16,
         AfterHit::PlayOn},
        {"hard 15 hits a nine: bust", hit(opened(R::TEN, R::TEN, R::FIVE, R::NINE), {R::NINE}), 24, AfterHit::Bust},
        {"11 hits an ace: 12", hit(opened(R::SIX, R::TEN, R::FIVE, R::NINE), {R::ACE}), 12, AfterHit::PlayOn},
        {"10 hits an ace: 21", hit(opened(R::SIX, R::TEN, R::FOUR, R::NINE), {R::ACE}), 21, AfterHit::Made21},
        {"the doubled card at 21: the dealer plays", doubledTo21, 21, AfterHit::DealerPlays},
        {"the doubled card over 21: the dealer still plays", doubledBust, 22, AfterHit::DealerPlays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.hand.playerScore_, c.total);
        EXPECT_EQ(afterHit(c.hand), c.next);
    }
    // After the doubled card went over, the dealer's card is the hand's last.
    EXPECT_EQ(afterDealerCard(doubledBust), AfterDealerCard::BustEnd);
    // The doubled 21 is still alive, so the dealer's card leads to a normal stand instead of
    // ending the hand.
    EXPECT_EQ(afterDealerCard(doubledTo21), AfterDealerCard::Stand);
}

TEST(HandRules, TheDealerStandsOnEverySeventeenSoftOnesIncluded) {
    struct Case {
        const char* name;
        CardName up, hole;
        // Copying a row would not copy these ranks, since an initializer_list only refers to them.
        // The loop therefore takes each row by reference.
        std::initializer_list<CardName> draws;
        int total;
        // The expected answer of dealerMustDraw, not to be confused with draws, the cards dealt
        // before it is asked.
        bool draws_;
    };
    // Soft 16 plus a ten would be 26, so the ace falls to 1 and the dealer is on 16 again and must
    // draw once more.
    const Case cases[] = {
        {"16 draws", R::TEN, R::SIX, {}, 16, true},
        {"hard 17 stands", R::TEN, R::SEVEN, {}, 17, false},
        {"soft 17 (ace and six) stands", R::ACE, R::SIX, {}, 17, false},
        {"six with the ace in the hole is soft 17 and stands", R::SIX, R::ACE, {}, 17, false},
        {"soft 17 of three cards stands", R::ACE, R::TWO, {R::FOUR}, 17, false},
        {"soft 16 draws, then a ten makes hard 16 and it draws again", R::ACE, R::FIVE, {R::TEN}, 16, true},
        {"two aces are soft 12 and draw", R::ACE, R::ACE, {}, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hole card has to be revealed first: ten and six would otherwise be judged as 10
        // instead of 16. The player's 18 plays no part in the answer.
        HandState s = revealed(opened(R::TEN, c.up, R::EIGHT, c.hole));
        for (CardName r : c.draws) s = land(s, Side::Dealer, CardKind::Drawn, r);
        EXPECT_EQ(s.dealerScore_, c.total);
        // Only the total is passed in, so a soft 17 and a hard 17 can't be treated differently.
        EXPECT_EQ(dealerMustDraw(s.dealerScore_), c.draws_);
    }
}

TEST(HandRules, SplitHandsArePlayedLeftThenRight) {
    // Split aces: each hand starts as a soft 11.
    HandState aces = split(opened(R::ACE, R::TEN, R::ACE, R::NINE));
    // The pair counted 12 before the split, with one ace reduced to 1. On its own each ace is
    // worth 11 again.
    EXPECT_EQ(aces.playerScoreSplit_1, 11);
    EXPECT_EQ(aces.playerScoreSplit_2, 11);
    EXPECT_EQ(aces.playerAcecardCount1, 1);
    EXPECT_EQ(aces.playerAcecardCount2, 1);
    EXPECT_EQ(aces.cardsOf(Side::Left).count, 1u);
    EXPECT_EQ(aces.cardsOf(Side::Right).count, 1u);
    EXPECT_TRUE(aces.cardsOf(Side::Player).empty());
    EXPECT_EQ(playerCardSide(aces), Side::Left);
    // A king on the left makes 21: that hand is done and the right one takes the next card.
    aces = hit(aces, {R::KING});
    ASSERT_EQ(afterLeftCard(aces), AfterLeftCard::Done);
    // afterLeftCard only answers the question; this call is what sends the next card to the right
    // hand.
    aces = withLeftHandDone(aces);
    EXPECT_EQ(playerCardSide(aces), Side::Right);
    // A second ace on a soft 11 counts 1.
    aces = hit(aces, {R::ACE});
    // 11 + 11 would be 22, so one ace counts 1 and the total is 12.
    EXPECT_EQ(aces.playerScoreSplit_2, 12);
    EXPECT_EQ(afterRightCard(aces), AfterRightCard::PlayOn);

    struct Case {
        const char* name;
        std::initializer_list<CardName> left, right;
        AfterLeftCard leftNext;
        AfterRightCard rightNext;
    };
    // Both hands start from a king. In the second row the left goes 10 + 2 + 10 = 22 and the right
    // makes 10 + 11 = 21; in the third the left holds 17 while the right busts on 10 + 5 + 7 = 22.
    // The hand ends without the dealer drawing only when both are over.
    const Case cases[] = {
        {"left 18 plays on, right 20 plays on", {R::EIGHT}, {R::KING}, AfterLeftCard::PlayOn, AfterRightCard::PlayOn},
        {"left bust is done; right 21 makes the dealer draw", {R::TWO, R::KING}, {R::ACE},
         AfterLeftCard::Done, AfterRightCard::DealerDraws},
        {"right bust alone: the dealer still draws", {R::SEVEN}, {R::FIVE, R::SEVEN},
         AfterLeftCard::PlayOn, AfterRightCard::DealerDraws},
        {"both bust: the hand ends", {R::FIVE, R::KING}, {R::SIX, R::SIX},
         AfterLeftCard::Done, AfterRightCard::BothBust},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandState s = split(opened(R::KING, R::TEN, R::KING, R::NINE));
        s = hit(s, c.left);
        EXPECT_EQ(afterLeftCard(s), c.leftNext);
        // Holds for a busted left hand as well: standing ends the left until it has been marked
        // done, whatever its total.
        EXPECT_EQ(splitStand(s), SplitStand::EndLeft);
        // Must come before the right hand's cards, which would otherwise land on the left.
        s = withLeftHandDone(s);
        EXPECT_EQ(splitStand(s), SplitStand::Settle);
        s = hit(s, c.right);
        EXPECT_EQ(afterRightCard(s), c.rightNext);
        // Whatever happens after a split, a dealer's card never ends the hand as a bust.
        EXPECT_EQ(afterDealerCard(s), AfterDealerCard::Stand);
    }
}

TEST(HandRules, EachMoveIsOpenOnlyWhereTheRulesAllowIt) {
    // Time is passed in as a plain number, so the sliding buttons can be tested without a clock.
    const double now = 10.0;
    // Takes the state by value and returns the changed copy, so plain and pair stay as they were
    // for the other rows.
    const auto with = [](HandState s, auto change) {
        change(s);
        return s;
    };
    const HandState plain = opened(R::TEN, R::TEN, R::SIX, R::NINE);
    const HandState pair = opened(R::EIGHT, R::TEN, R::EIGHT, R::NINE);
    struct Case {
        const char* name;
        HandState hand;
        MoveSet open;
    };
    // The rest time is inclusive: with now at 10.0, buttons resting at 10.2 leave no move open,
    // while buttons resting at exactly 10.0 allow them all. A card in flight also closes every
    // move, even on the first decision.
    const Case cases[] = {
        {"first decision", plain, {Move::Stand, Move::Hit, Move::Double, Move::Surrender}},
        {"first decision with a pair: split, never double", pair,
         {Move::Stand, Move::Hit, Move::Split, Move::Surrender}},
        {"after a split: no double, no surrender, no second split", split(pair), {Move::Stand, Move::Hit}},
        {"after a hit", with(hit(plain, {R::TWO}), [](HandState& s) { s.firstDecisionOpen_ = false; }),
         {Move::Stand, Move::Hit}},
        {"a pair after a hit: the split has gone",
         with(hit(pair, {R::TWO}), [](HandState& s) { s.firstDecisionOpen_ = false; }), {Move::Stand, Move::Hit}},
        {"a card on its way", with(plain, [](HandState& s) { s.movesInFlight_ = 1; }), {}},
        {"the buttons still sliding", with(plain, [](HandState& s) { s.controlsRestAt_ = 10.2; }), {}},
        {"the buttons at rest just now", with(plain, [](HandState& s) { s.controlsRestAt_ = 10.0; }),
         {Move::Stand, Move::Hit, Move::Double, Move::Surrender}},
        {"the dealer's turn", with(plain, [](HandState& s) { s.phase_ = TablePhase::DealerTurn; }), {}},
        {"no hand", HandState{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the full set, so a move that is wrongly open fails just as a missing one does.
        // The three checks after it keep the single-move questions in step with the set.
        EXPECT_EQ(movesOpen(c.hand, now), c.open);
        EXPECT_EQ(mayDouble(c.hand, now), c.open.has(Move::Double));
        EXPECT_EQ(maySplit(c.hand, now), c.open.has(Move::Split));
        EXPECT_EQ(maySurrender(c.hand, now), c.open.has(Move::Surrender));
    }
    // Once the second stake is taken the doubled card is due, but not after a split.
    HandState doubled = plain;
    doubled.isDoubleDownClicked = true;
    // A second double is refused once the first is taken, even though the first decision is still
    // marked open in this state.
    EXPECT_FALSE(mayDouble(doubled, now));
    EXPECT_TRUE(doubledCardDue(doubled));
    EXPECT_FALSE(doubledCardDue(split(pair)));
}

TEST(HandRules, AHandIsInPlayUntilItsTurnIsOver) {
    const auto phase = [](HandState s, TablePhase p) {
        s.phase_ = p;
        return s;
    };
    const HandState plain = opened(R::TEN, R::TEN, R::SIX, R::NINE);
    HandState doubled = plain;
    doubled.isDoubleDownClicked = true;
    // The trailing underscore keeps the variable from hiding the split function used to build it.
    const HandState split_ = split(opened(R::EIGHT, R::TEN, R::EIGHT, R::NINE));
    struct Case {
        const char* name;
        HandState hand;
        bool player, left, right;
    };
    // In play means a hand may still receive cards, not that it is the one acting now: the right
    // hand counts while the left is being played. A doubled hand stops counting as soon as the
    // double is taken, though the phase is still the player's turn.
    const Case cases[] = {
        {"the opening deal", phase(plain, TablePhase::Dealing), true, false, false},
        {"the player's turn", plain, true, false, false},
        {"doubled: its one card is its last", doubled, false, false, false},
        {"the dealer's turn", phase(plain, TablePhase::DealerTurn), false, false, false},
        {"after a split, the left hand plays and the right one waits", split_, false, true, true},
        {"the left hand done", withLeftHandDone(split_), false, false, true},
        {"the split hands' dealer turn", phase(withLeftHandDone(split_), TablePhase::DealerTurn), false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inPlay(c.hand, Side::Player), c.player);
        EXPECT_EQ(inPlay(c.hand, Side::Left), c.left);
        EXPECT_EQ(inPlay(c.hand, Side::Right), c.right);
        // The dealer's side is not in play in any of these states, not even during the dealer's
        // own turn.
        EXPECT_FALSE(inPlay(c.hand, Side::Dealer));
    }
}

TEST(HandRules, ANewHandForgetsTheCardsAndTheDoubleOfTheLast) {
    // The hand stands at 6 + 5 + 10 = 21 with cards on both sides, so the zero score and empty
    // rows below can only come from the reset.
    HandState s = hit(opened(R::SIX, R::TEN, R::FIVE, R::NINE), {R::KING});
    s.isDoubleDownClicked = true;
    s.movesInFlight_ = 1;
    s.reset();
    for (Side side : {Side::Player, Side::Dealer, Side::Left, Side::Right}) EXPECT_TRUE(s.cardsOf(side).empty());
    EXPECT_FALSE(s.isDoubleDownClicked);
    EXPECT_EQ(s.playerScore_, 0);
    EXPECT_EQ(s.movesInFlight_, 1);  // a card still flying gives its count back itself
}

}  // namespace
}  // namespace cardova
