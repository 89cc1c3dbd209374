#include "table/GamePlayHUD.h"

#include "betting/GamePlayScreen.h"
#include "platform/ui/Button.h"
#include "table/AceRule.h"
#include "table/TableMotion.h"

namespace cardova {

using namespace motion;

// ---- split hands ------------------------------------------------------------

void GamePlayHUD::splitOffer() {
    if (firstCardName == cardNameText(CardName::ACE)) {
        ++playerAcecardCount1;
        ++playerAcecardCount2;
    }
    setActive(splitButton, true);
    hideDoubleDownButton();
    isDoubleDownButtonOff = true;
}

void GamePlayHUD::onSplitCliick() {
    if (!canTakePlayerAction() || issplitClicked || !splitButton || !splitButton->activeSelf()) return;
    playSound("ButtonSound");
    if (!gamePlayScreen->onDealClick()) return;
    moveTaken.raise(Move::Split);
    playSound("CardSound1");
    gamePlayScreen->tweenSurrenderButton(false);
    firstDecisionOpen_ = false;
    issplitClicked = true;
    setActive(splitButton, false);
    setActive(playerScoreObject, false);
    setActive(playerScore_1, true);
    setActive(playerScore_2, true);
    markActiveHand(1);
    refreshPlayerTotals();
    StartCoroutine(changeCardParentonsplit());
    StartCoroutine(playScoreTween());
    StartCoroutine(playSingleSelfCard());
}

Routine GamePlayHUD::changeCardParentonsplit() {
    MoveInFlight move(*this);
    const platform::Vec3 small{moves::splitScale, moves::splitScale, moves::splitScale};
    // The first opening card goes to the left hand, the second to the right.
    if (GameObject* first = firstChild(playerCards)) first->setLocalScale(small);
    co_await WaitForSeconds{times_.splitStep};
    if (GameObject* first = firstChild(playerCards)) first->setParent(playerCardSplit_1.get());
    co_await WaitForSeconds{times_.splitStep};
    if (GameObject* second = firstChild(playerCards)) {
        second->setLocalScale(small);
        second->setParent(playerCardSplit_2.get());
    }
}

Routine GamePlayHUD::playScoreTween() {
    co_await WaitForSeconds{times_.labelDelay};
    if (GameObject* left = playerScore_1.get()) {
        tween::moveAnchoredX(*left, -moves::splitLabelX, times_.splitFlight);
        tween::moveAnchoredY(*left, moves::splitLabelY, times_.splitFlight);
    }
    if (GameObject* right = playerScore_2.get()) {
        tween::moveAnchoredX(*right, moves::splitLabelX, times_.splitFlight);
        tween::moveAnchoredY(*right, moves::splitLabelY, times_.splitFlight);
    }
}

Routine GamePlayHUD::playSingleSelfCard() {
    MoveInFlight move(*this);
    co_await WaitForSeconds{times_.splitFlight};
    playPlayerCard();
}

Routine GamePlayHUD::deployPlayPlayerCardOnSplit(Ref<Card> cardRef) {
    MoveInFlight move(*this);
    Card* card = cardRef.get();
    if (!card) co_return;
    Flight flight = sendSplitCard(card->gameObject(), moves::splitLeftX, times_.splitFlight);
    addByAceRule(playerScoreSplit_1, playerAcecardCount1, getCardValue(*card));
    const int total = playerScoreSplit_1, softAces = playerAcecardCount1;

    co_await WaitForSeconds{times_.splitFlight};
    if (!(card = cardRef.get())) co_return;
    land(card->gameObject(), flight, playerCardSplit_1.get());
    showTotal(playerScoreSplit1, total, softAces, leftInPlay());
    if (playerScoreSplit_1 >= 21) {
        if (playerScoreSplit_1 > 21) setActive(Burst1, true);
        checkOnce = true;
        isLeftPlayerDone = true;
        markActiveHand(2);
        refreshPlayerTotals();
        playPlayerCard();
    }
}

Routine GamePlayHUD::deployPlayPlayerCardOnSplit_Right(Ref<Card> cardRef) {
    MoveInFlight move(*this);
    Card* card = cardRef.get();
    if (!card) co_return;
    Flight flight = sendSplitCard(card->gameObject(), moves::splitRightX, times_.splitFlight);
    addByAceRule(playerScoreSplit_2, playerAcecardCount2, getCardValue(*card));
    const int total = playerScoreSplit_2, softAces = playerAcecardCount2;

    co_await WaitForSeconds{times_.splitFlight};
    if (!(card = cardRef.get())) co_return;
    land(card->gameObject(), flight, playerCardSplit_2.get());
    showTotal(playerScoreSplit2, total, softAces, rightInPlay());
    if (playerScoreSplit_2 < 21) co_return;

    if (!isHiddenCardShown) {
        revealHoleCard();
        isHiddenCardShown = true;
    }
    if (playerScoreSplit_2 > 21 && playerScoreSplit_1 > 21) {
        applySettlement(splitBothBustOutcome());
        slideHitAndStand(false);
        endOfHandControls();
        co_return;
    }
    if (playerScoreSplit_2 > 21) {
        showBadgeOnceFaceUp(Badge::Burst2, true);
        checkOnce = true;
        isLeftPlayerDone = true;
    }
    enterPhase(TablePhase::DealerTurn);
    markActiveHand(0);
    playDealerCard();
}

void GamePlayHUD::splitStandPath() {
    if (!checkOnce) {
        isLeftPlayerDone = true;
        markActiveHand(2);
        refreshPlayerTotals();
        playPlayerCard();
        checkOnce = true;
        return;
    }
    if (!isHiddenCardShown) {
        dealerScore_ += hiddenCardValue;
        isHiddenCardShown = true;
    }
    turnHoleCard();
    SetResultOnRightSideIsDone();
}

void GamePlayHUD::SetResultOnRightSideIsDone() {
    if (!once) {
        playSound("ButtonSound");
        if (!isHiddenCardShown) dealerScore_ += hiddenCardValue;
        turnHoleCard();
        slideHitAndStand(false);
        once = true;
    }
    enterPhase(TablePhase::DealerTurn);
    markActiveHand(0);
    if (dealerScore_ <= 16) {
        playDealerCard();
        return;
    }
    applySettlement(splitOutcome(playerScoreSplit_1, playerScoreSplit_2, dealerScore_));
    endOfHandControls();
}

}  // namespace cardova
