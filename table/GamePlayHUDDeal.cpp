/*
 * Starts a hand and deals its opening cards one at a time. The deal click resets the table, then
 * nextOpeningCard sends one card, and that card's landing in cardFlight calls nextOpeningCard
 * again. When openingSide has no side left, the opening check settles a natural, offers a split or
 * does nothing. The player's turn itself opens when the hole card's cover lands in
 * hiddenCardTween.
 */
#include "table/GamePlayHUD.h"

#include "betting/GamePlayScreen.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "table/CardPool.h"
#include "table/TableMotion.h"

namespace cardova {

using namespace motion;

// ---- the deal -------------------------------------------------------------

bool GamePlayHUD::canTakePlayerAction() const { return playerMayAct(*this, platform::Time::time()); }

void GamePlayHUD::firstDeckDitribution() {
    // A deal pressed while a hand runs (the button only slides away) is ignored.
    if (phase_ != TablePhase::Idle) return;
    takeDealSpeed();  // before the stake's count-up and the first slides
    playSound("ButtonSound");
    // A refusal leaves the last hand on view, since everything that clears it comes below.
    if (!gamePlayScreen->onDealClick()) return;

    for (auto* holder : {&playerScore_1, &playerScore_2})
        if (GameObject* h = holder->get()) {
            h->SetActive(false);
            h->setLocalPosition({0, moves::splitLabelStartY, 0});
        }
    setActive(playerScoreObject, true);
    hideDoubleDownButton();
    hideAllBadges();
    gamePlayScreen->tweenDealButton(false);
    setActive(backButton, false);
    markOFFAllButtonsOnDealClick();

    // Each deal sets flag below, so from the second deal on the last hand is cleared before new
    // cards go out.
    if (flag) {
        ResetGame();
        cardPool->resetAgainOnDealClick();
    }
    flag = true;
    enterPhase(TablePhase::Dealing);
    firstDecisionOpen_ = false;

    nextOpeningCard();
}

void GamePlayHUD::nextOpeningCard() {
    const std::optional<Side> next = openingSide(initialCardCount + 1);
    if (!next) {
        // The opening deal is over once the hole card is down.
        if (randomCardPool && randomCardPool->childCount() > 0) ++initialCardCount;
        runOpeningCheck();
        return;
    }
    Card* card = drawCard();
    if (!card) return;
    // Counted before the flight starts, because launch and cardFlight read initialCardCount as
    // this card's own number.
    ++initialCardCount;
    if (*next == Side::Player)
        FirePlayerTurnEvent(*card);
    else
        FireDealerTurnEvent(*card);
}

Routine GamePlayHUD::hiddenCardTween() {
    MoveInFlight move(*this);
    GameObject* cover = hiddenCard.get();
    if (!cover) co_return;
    cover->setLocalPosition(platform::Vec3::zero());
    cover->SetActive(true);
    Flight flight = fly(*hiddenCardElement, {moves::coverX, moves::coverY}, times_.cardFlight);

    co_await WaitForSeconds{times_.dealerLanding};
    if (!(cover = hiddenCard.get())) co_return;
    land(*cover, flight, dealerCards.get());
    // After a natural the turn must stay shut, since naturalSettlement ends the hand.
    if (!naturalDealt(*this)) enableUIAfterFirstMove();
}

void GamePlayHUD::enableUIAfterFirstMove() {
    gamePlayScreen->tweenDealButton(false);
    slideHitAndStand(true);
    gamePlayScreen->tweenSurrenderButton(true);
    if (!isDoubleDownButtonOff) setActive(gamePlayScreen->doubleDownButton, true);
    enterPhase(TablePhase::PlayerTurn);
    firstDecisionOpen_ = true;
}

void GamePlayHUD::runOpeningCheck() {
    switch (openingCheck(*this)) {
        case OpeningCheck::Natural: naturalSettlement(); break;
        case OpeningCheck::SplitOffer: splitOffer(); break;
        case OpeningCheck::PlayerTurn: break;
    }
}

void GamePlayHUD::naturalSettlement() {
    // dealerScore_ leaves out the hole card, so it is added for the outcome before hiddenCardValue
    // is cleared below: 10 showing and 11 hidden settle as 21.
    const Settlement s = naturalOutcome(dealerScore_ + hiddenCardValue);
    isHiddenCardShown = true;
    revealHoleCard();
    hiddenCardValue = 0;
    applySettlement(s);
    endOfHandControls();
}

}  // namespace cardova
