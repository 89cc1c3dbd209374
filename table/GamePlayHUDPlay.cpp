#include "table/GamePlayHUD.h"

#include "betting/GamePlayScreen.h"
#include "platform/ui/Button.h"
#include "table/AceRule.h"
#include "table/TableMotion.h"

namespace cardova {

using namespace motion;

// ---- hits and the dealer ----------------------------------------------------

void GamePlayHUD::onClickHit() {
    if (!canTakePlayerAction()) return;
    moveTaken.raise(Move::Hit);
    playSound("ButtonSound");
    setActive(splitButton, false);
    gamePlayScreen->tweenSurrenderButton(false);
    hideDoubleDownButton();
    firstDecisionOpen_ = false;
    playPlayerCard();
}

Routine GamePlayHUD::deployPlayPlayerCard(Ref<Card> cardRef) {
    MoveInFlight move(*this);
    Card* card = cardRef.get();
    if (!card) co_return;
    tween::moveLocalX(*playerCards, playerCards->localPosition().x + offsetParent, times_.cardFlight);
    Flight flight = sendToSide(card->gameObject(), posXPlayer, offsetCard, moves::playerCardY, times_.cardFlight);
    addByAceRule(playerScore_, playerAcecardCount, getCardValue(*card));
    const int total = playerScore_, softAces = playerAcecardCount;

    co_await WaitForSeconds{times_.playerLanding};
    if (!(card = cardRef.get())) co_return;
    land(card->gameObject(), flight, playerCards.get());
    showTotal(playerScore, total, softAces, unsplitInPlay());
    postHitCheck();
}

void GamePlayHUD::postHitCheck() {
    if (gamePlayScreen->isDoubleDownClicked) {
        revealHoleCard();
        hiddenCardValue = 0;
        playDealerCard();
        return;
    }
    if (playerScore_ == 21) {
        hideDoubleDownButton();
        revealHoleCard();
        hiddenCardValue = 0;
        if (auto s = hitTo21Outcome(dealerScore_)) {
            applySettlement(*s);
            slideHitAndStand(false);
            endOfHandControls();
        } else {
            // The player's turn is over while the dealer draws, though the
            // hit and stand buttons stay in view until the stand evaluation.
            enterPhase(TablePhase::DealerTurn);
            playDealerCard();
        }
        return;
    }
    if (playerScore_ > 21) bustEnd();
}

void GamePlayHUD::bustEnd() {
    // The hole card starts turning first, so the badge waits for its face.
    revealHoleCard();
    applySettlement(bustOutcome());
    slideHitAndStand(false);
    endOfHandControls();
}

Routine GamePlayHUD::deployPlayDealerCard(Ref<Card> cardRef) {
    MoveInFlight move(*this);
    Card* card = cardRef.get();
    if (!card) co_return;
    tween::moveLocalX(*dealerCards, dealerCards->localPosition().x + offsetParent, times_.cardFlight);
    Flight flight = sendToSide(card->gameObject(), posXDealer, offsetCard, moves::dealerCardY, times_.cardFlight);
    addByAceRule(dealerScore_, dealerAceCardCount, getCardValue(*card));
    const int total = dealerScore_;

    co_await WaitForSeconds{times_.dealerLanding};
    if (!(card = cardRef.get())) co_return;
    land(card->gameObject(), flight, dealerCards.get());
    showScore(dealerScore, total);
    dealerCardContinuation();
}

void GamePlayHUD::dealerCardContinuation() {
    if (!issplitClicked && playerScore_ > 21)
        bustEnd();
    else
        runStand();
}

void GamePlayHUD::onClickStand() {
    if (!canTakePlayerAction()) return;
    moveTaken.raise(Move::Stand);
    firstDecisionOpen_ = false;
    runStand();
}

void GamePlayHUD::runStand() {
    setActive(splitButton, false);
    if (issplitClicked) {
        splitStandPath();
        return;
    }
    scoreMultiplayer = kWinMultiplier;
    if (!once) {
        playSound("ButtonSound");
        gamePlayScreen->tweenSurrenderButton(false);
        hideDoubleDownButton();
        slideHitAndStand(false);
        if (!isHiddenCardShown) dealerScore_ += hiddenCardValue;
        turnHoleCard();
        once = true;
    }
    enterPhase(TablePhase::DealerTurn);
    if (auto s = standOutcome(dealerScore_, playerScore_, scoreMultiplayer)) {
        applySettlement(*s);
        endOfHandControls();
    } else {
        playDealerCard();
    }
}

}  // namespace cardova
