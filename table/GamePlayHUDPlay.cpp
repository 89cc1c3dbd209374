/*
 * Takes hits and stands, and plays the dealer out to a settlement. A hit's landing brings
 * postHitCheck; a stand enters runStand, which either settles or deals the dealer one card, and
 * that card's landing comes back through dealerCardContinuation to runStand. The dealer thus draws
 * in a loop of landings until standOutcome gives a result. Split hands leave runStand for
 * splitStandPath.
 */
#include "table/GamePlayHUD.h"

#include "betting/GamePlayScreen.h"
#include "platform/ui/Button.h"
#include "platform/Time.h"
#include "table/TableMotion.h"

namespace cardova {

using namespace motion;

// ---- hits and the dealer ----------------------------------------------------

void GamePlayHUD::onClickHit() {
    if (!mayHit(*this, platform::Time::time())) return;
    moveTaken.raise(Move::Hit);
    playSound("ButtonSound");
    setActive(splitButton, false);
    gamePlayScreen->tweenSurrenderButton(false);
    hideDoubleDownButton();
    firstDecisionOpen_ = false;
    playPlayerCard();
}

void GamePlayHUD::postHitCheck() {
    switch (afterHit(*this)) {
        case AfterHit::DealerPlays:
            revealHoleCard();
            // Cleared so that runStand, reached again after the dealer's card, has nothing left to
            // add for the hole card.
            hiddenCardValue = 0;
            playDealerCard();
            return;
        case AfterHit::Made21:
            hideDoubleDownButton();
            revealHoleCard();
            hiddenCardValue = 0;
            // No result means the dealer has to draw first; the loop through runStand then settles
            // the hand.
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
        case AfterHit::Bust: bustEnd(); return;
        case AfterHit::PlayOn: return;
    }
}

void GamePlayHUD::bustEnd() {
    // The hole card starts turning first, so the badge waits for its face.
    revealHoleCard();
    applySettlement(bustOutcome());
    slideHitAndStand(false);
    endOfHandControls();
}

void GamePlayHUD::dealerCardContinuation() {
    if (afterDealerCard(*this) == AfterDealerCard::BustEnd)
        bustEnd();
    else
        runStand();
}

void GamePlayHUD::onClickStand() {
    if (!mayStand(*this, platform::Time::time())) return;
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
    // Runs on the first pass only, though runStand is entered again after each dealer card: 10
    // showing and 7 hidden make 17 once, not 24 on the next pass.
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
