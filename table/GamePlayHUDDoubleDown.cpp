/*
 * Handles the two moves that end the player's choices at once. A double sends one last card, whose
 * landing runs postHitCheck; a surrender settles the hand with no further card and then waits
 * before bringing back the betting controls.
 */
#include "table/GamePlayHUD.h"

#include "betting/GamePlayScreen.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "table/TableMotion.h"

namespace cardova {

using namespace motion;

// ---- double down and surrender ----------------------------------------------

void GamePlayHUD::onDoubleDownClick() {
    if (!doubledCardDue(*this)) {
        platform::Log::error("a double down arrived outside the player's first decision; no card dealt");
        return;
    }
    moveTaken.raise(Move::Double);
    // The phase and the first decision are closed before the card goes out, so its landing finds
    // the player's turn already over.
    enterPhase(TablePhase::DealerTurn);
    firstDecisionOpen_ = false;
    slideHitAndStand(false);
    gamePlayScreen->tweenSurrenderButton(false);
    playPlayerCard();
}

void GamePlayHUD::onSurrenderClick() {
    // Surrender is a first decision only; its button merely slides away after one.
    if (!maySurrender(*this, platform::Time::time())) return;
    moveTaken.raise(Move::Surrender);
    playSound("ButtonSound");
    gamePlayScreen->tweenSurrenderButton(false);
    hideDoubleDownButton();
    setActive(splitButton, false);
    slideHitAndStand(false);
    firstDecisionOpen_ = false;
    enterPhase(TablePhase::Surrendering);
    reports.settle(surrenderedOutcome(gamePlayScreen->currentBet), gamePlayScreen);
    gamePlayScreen->showHandResult();
    StartCoroutine(enableUIafterSurrender());
}

Routine GamePlayHUD::enableUIafterSurrender() {
    co_await WaitForSeconds{times_.surrenderPause};
    gamePlayScreen->tweenBet2XButton(true);
    setBet2XPressable(true);
    gamePlayScreen->tweenDealButton(true);
    setActive(plusBetButton, true);
    setActive(minusBetButton, true);
    setActive(backButton, true);
    // Idle comes last, after the pause: until then firstDeckDitribution ignores a deal press.
    enterPhase(TablePhase::Idle);
}

}  // namespace cardova
