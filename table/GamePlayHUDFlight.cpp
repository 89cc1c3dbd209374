/*
 * Moves a dealt card to its row and decides what happens once it is there. One coroutine,
 * cardFlight, serves the opening cards and the drawn ones on all four sides. It updates the hand
 * state at take-off, waits out the landing time, and only then shows the total and records the
 * card in its row. An opening card's landing asks for the next one, while a drawn card's landing
 * runs the check for its side, so the game advances from landing to landing.
 */
#include "table/GamePlayHUD.h"

#include "platform/ui/Image.h"
#include "table/TableMotion.h"

namespace cardova {

using namespace motion;

namespace {

// Sends a card off towards its side; a side's row shifts left as it grows
// (the opening deal puts each row at its first shift with its second card).
Flight launch(GamePlayHUD& t, GameObject& card, Side side, CardKind kind) {
    const moves::MoveTimes& times = t.moveTimes();
    const auto shiftRow = [&](GameObject& row, bool openingShift) {
        // A drawn card moves the row a further offsetParent from where it stands, while an opening
        // shift goes to offsetParent itself: with an offset of -40, the player's second card puts
        // the row at -40 and a third at -80.
        if (kind == CardKind::Drawn)
            tween::moveLocalX(row, row.localPosition().x + t.offsetParent, times.cardFlight);
        else if (openingShift)
            tween::moveLocalX(row, t.offsetParent, times.cardFlight);
    };
    switch (side) {
        case Side::Player:
            shiftRow(*t.playerCards, t.initialCardCount == 3);
            return sendToSide(card, t.posXPlayer, t.offsetCard, moves::playerCardY, times.cardFlight);
        case Side::Dealer:
            shiftRow(*t.dealerCards, t.initialCardCount == 4);
            return sendToSide(card, t.posXDealer, t.offsetCard, moves::dealerCardY, times.cardFlight);
        // The rows of split hands are not shifted here; only the card moves.
        case Side::Left: return sendSplitCard(card, moves::splitLeftX, times.splitFlight);
        case Side::Right: break;
    }
    return sendSplitCard(card, moves::splitRightX, times.splitFlight);
}

float landingTime(const moves::MoveTimes& times, Side side) {
    switch (side) {
        case Side::Player: return times.playerLanding;
        case Side::Dealer: return times.dealerLanding;
        case Side::Left:
        case Side::Right: return times.splitFlight;
    }
    return times.playerLanding;
}

int totalOf(const HandState& s, Side side) {
    switch (side) {
        case Side::Player: return s.playerScore_;
        case Side::Dealer: return s.dealerScore_;
        case Side::Left: return s.playerScoreSplit_1;
        case Side::Right: return s.playerScoreSplit_2;
    }
    return 0;
}

int softAcesOf(const HandState& s, Side side) {
    switch (side) {
        case Side::Player: return s.playerAcecardCount;
        case Side::Dealer: return s.dealerAceCardCount;
        case Side::Left: return s.playerAcecardCount1;
        case Side::Right: return s.playerAcecardCount2;
    }
    return 0;
}

}  // namespace

Ref<GameObject>& GamePlayHUD::rowOf(Side side) {
    switch (side) {
        case Side::Player: return playerCards;
        case Side::Dealer: return dealerCards;
        case Side::Left: return playerCardSplit_1;
        case Side::Right: return playerCardSplit_2;
    }
    return playerCards;
}

Routine GamePlayHUD::startPlayerCardMOvee(Ref<Card> card) { return cardFlight(card, Side::Player, CardKind::Opening); }
Routine GamePlayHUD::startDealerCardMOvee(Ref<Card> card) { return cardFlight(card, Side::Dealer, CardKind::Opening); }
Routine GamePlayHUD::deployPlayPlayerCard(Ref<Card> card) { return cardFlight(card, Side::Player, CardKind::Drawn); }
Routine GamePlayHUD::deployPlayDealerCard(Ref<Card> card) { return cardFlight(card, Side::Dealer, CardKind::Drawn); }
Routine GamePlayHUD::deployPlayPlayerCardOnSplit(Ref<Card> card) {
    return cardFlight(card, Side::Left, CardKind::Drawn);
}
Routine GamePlayHUD::deployPlayPlayerCardOnSplit_Right(Ref<Card> card) {
    return cardFlight(card, Side::Right, CardKind::Drawn);
}

Routine GamePlayHUD::cardFlight(Ref<Card> cardRef, Side side, CardKind kind) {
    // Held in the coroutine's frame across the wait, so it lasts until whichever co_return ends
    // the flight.
    MoveInFlight move(*this);
    Card* card = cardRef.get();
    if (!card) co_return;
    // Opening cards 1 and 3 are the player's and 2 and 4 the dealer's, the fourth being the hole
    // card.
    const int opening = initialCardCount;
    Flight flight = launch(*this, card->gameObject(), side, kind);
    const bool holeCard = side == Side::Dealer && kind == CardKind::Opening && opening == 4;
    if (holeCard) {
        // Dealt face down: only its back, the cover, is drawn until it turns.
        holeCard_ = cardRef;
        if (auto* face = card->gameObject().get<platform::Image>()) face->setEnabled(false);
    }
    // The rules work on the new state from take-off on, while the label waits: a 5 drawn to 12
    // makes playerScore_ 17 at once, but 12 stays on view until the landing. The cast assigns only
    // the HandState part of this object.
    static_cast<HandState&>(*this) = withCard(*this, side, kind, card->cardName);
    // Each total changes as its card lands, to what it came to with this card.
    const int total = totalOf(*this, side), softAces = softAcesOf(*this, side);
    const int count = getCardValue(*card);

    co_await WaitForSeconds{landingTime(times_, side)};
    // The card may be gone after the wait; ending here also means that no check runs and no
    // further card is dealt.
    if (!(card = cardRef.get())) co_return;
    land(card->gameObject(), flight, rowOf(side).get());
    // Recorded only now, so tableView lists cards that have landed.
    cardsOf(side).add({card->cardName, card->cardType});
    showLandedTotal(side, kind, opening, total, softAces, count);

    if (kind == CardKind::Drawn) {
        switch (side) {
            case Side::Player: postHitCheck(); break;
            case Side::Dealer: dealerCardContinuation(); break;
            case Side::Left: leftCardLanded(); break;
            case Side::Right: rightCardLanded(); break;
        }
        co_return;
    }
    // Only a player's card can pause here; the deal then goes on, so the dealer still gets the
    // hole card before the natural is settled.
    if (side == Side::Player && naturalDealt(*this)) {
        co_await WaitForSeconds{times_.naturalPause};
        setActive(Blackjack, true);
        slideHitAndStand(false);
    }
    nextOpeningCard();
}

void GamePlayHUD::showLandedTotal(Side side, CardKind kind, int opening, int total, int softAces, int count) {
    switch (side) {
        case Side::Player:
            showTotal(playerScore, total, softAces, inPlay(*this, Side::Player));
            // Before a split the split totals hold each opening card's count.
            if (kind == CardKind::Opening && opening == 1) showScore(playerScoreSplit1, count);
            // A pair of 8s thus shows 16 on the main label and 8 on each split label.
            if (kind == CardKind::Opening && opening == 3) showScore(playerScoreSplit2, count);
            break;
        case Side::Dealer:
            // The hole card leaves the total as the up card made it.
            if (kind == CardKind::Drawn) showScore(dealerScore, total);
            else if (opening == 2) showScore(dealerScore, count);
            break;
        case Side::Left: showTotal(playerScoreSplit1, total, softAces, inPlay(*this, Side::Left)); break;
        case Side::Right: showTotal(playerScoreSplit2, total, softAces, inPlay(*this, Side::Right)); break;
    }
}

}  // namespace cardova
