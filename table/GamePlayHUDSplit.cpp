/*
 * Turns a pair into two hands, plays them in turn and settles both against one dealer. A split
 * click starts three coroutines side by side: one moves the cards, one moves the labels, and one
 * waits before asking for the first new card. The left hand is played until its cards or a stand
 * finish it, and then the right. After that, unless both are bust, the dealer's landings come back
 * through runStand and splitStandPath to SetResultOnRightSideIsDone until no more draw is due.
 */
#include "table/GamePlayHUD.h"

#include "betting/GamePlayScreen.h"
#include "platform/ui/Button.h"
#include "platform/Time.h"
#include "table/TableMotion.h"

namespace cardova {

using namespace motion;

// ---- split hands ------------------------------------------------------------

void GamePlayHUD::splitOffer() {
    static_cast<HandState&>(*this) = withSplitOffer(*this);
    setActive(splitButton, true);
    hideDoubleDownButton();
}

void GamePlayHUD::onSplitCliick() {
    if (!maySplit(*this, platform::Time::time())) return;
    playSound("ButtonSound");
    // The second hand needs onDealClick to accept again, as for a new deal; a refusal leaves the
    // pair unsplit with the split button still on view.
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
    if (GameObject* first = firstChild(playerCards)) {
        first->setParent(playerCardSplit_1.get());
        moveFirstCard(Side::Player, Side::Left);
    }
    co_await WaitForSeconds{times_.splitStep};
    // The first card has left the row by now, so firstChild finds the second one.
    if (GameObject* second = firstChild(playerCards)) {
        second->setLocalScale(small);
        second->setParent(playerCardSplit_2.get());
        moveFirstCard(Side::Player, Side::Right);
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

void GamePlayHUD::leftCardLanded() {
    if (afterLeftCard(*this) != AfterLeftCard::Done) return;
    if (isBust(playerScoreSplit_1)) setActive(Burst1, true);
    static_cast<HandState&>(*this) = withLeftHandDone(*this);
    markActiveHand(2);
    refreshPlayerTotals();
    playPlayerCard();
}

void GamePlayHUD::rightCardLanded() {
    const AfterRightCard next = afterRightCard(*this);
    if (next == AfterRightCard::PlayOn) return;
    if (!isHiddenCardShown) {
        revealHoleCard();
        // Stops splitStandPath and SetResultOnRightSideIsDone from adding hiddenCardValue after
        // this.
        isHiddenCardShown = true;
    }
    if (next == AfterRightCard::BothBust) {
        applySettlement(splitBothBustOutcome());
        slideHitAndStand(false);
        endOfHandControls();
        return;
    }
    if (isBust(playerScoreSplit_2)) {
        showBadgeOnceFaceUp(Badge::Burst2, true);
        static_cast<HandState&>(*this) = withLeftHandDone(*this);
    }
    enterPhase(TablePhase::DealerTurn);
    markActiveHand(0);
    // The dealer's total is not asked about here: he takes one card even on 18, and dealerMustDraw
    // decides only after it lands.
    playDealerCard();
}

void GamePlayHUD::splitStandPath() {
    // A stand on the left hand only passes play to the right one, so the hole card stays down.
    if (splitStand(*this) == SplitStand::EndLeft) {
        static_cast<HandState&>(*this) = withLeftHandDone(*this);
        markActiveHand(2);
        refreshPlayerTotals();
        playPlayerCard();
        return;
    }
    if (!isHiddenCardShown) {
        dealerScore_ += hiddenCardValue;
        // Marking it shown keeps the next method from adding the hole card a second time: 10 and 7
        // stay 17 rather than becoming 24.
        isHiddenCardShown = true;
    }
    turnHoleCard();
    SetResultOnRightSideIsDone();
}

void GamePlayHUD::SetResultOnRightSideIsDone() {
    // runStand branches off before its own once block, so a split hand does these closing steps
    // here.
    if (!once) {
        playSound("ButtonSound");
        if (!isHiddenCardShown) dealerScore_ += hiddenCardValue;
        turnHoleCard();
        slideHitAndStand(false);
        once = true;
    }
    enterPhase(TablePhase::DealerTurn);
    markActiveHand(0);
    if (dealerMustDraw(dealerScore_)) {
        playDealerCard();
        return;
    }
    applySettlement(splitOutcome(playerScoreSplit_1, playerScoreSplit_2, dealerScore_));
    endOfHandControls();
}

}  // namespace cardova
