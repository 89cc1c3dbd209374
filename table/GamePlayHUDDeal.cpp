#include "table/GamePlayHUD.h"

#include "betting/GamePlayScreen.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "table/AceRule.h"
#include "table/CardPool.h"
#include "table/TableMotion.h"

namespace cardova {

using namespace motion;

// ---- the deal -------------------------------------------------------------

bool GamePlayHUD::canTakePlayerAction() const {
    return phase_ == TablePhase::PlayerTurn && movesInFlight_ == 0 && platform::Time::time() >= controlsRestAt_;
}

void GamePlayHUD::firstDeckDitribution() {
    // A deal pressed while a hand runs (the button only slides away) is ignored.
    if (phase_ != TablePhase::Idle) return;
    takeDealSpeed();  // before the stake's count-up and the first slides
    playSound("ButtonSound");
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

    if (flag) {
        ResetGame();
        cardPool->resetAgainOnDealClick();
    }
    flag = true;
    enterPhase(TablePhase::Dealing);
    firstDecisionOpen_ = false;

    Card* card = drawCard();
    if (!card) return;
    if (++initialCardCount <= 3) FirePlayerTurnEvent(*card);
}

Routine GamePlayHUD::startPlayerCardMOvee(Ref<Card> cardRef) {
    MoveInFlight move(*this);
    Card* card = cardRef.get();
    if (!card) co_return;
    Flight flight = sendToSide(card->gameObject(), posXPlayer, offsetCard, moves::playerCardY, times_.cardFlight);
    if (initialCardCount == 3) tween::moveLocalX(*playerCards, offsetParent, times_.cardFlight);
    const int count = getCardValue(*card);
    addByAceRule(playerScore_, playerAcecardCount, count);
    const int total = playerScore_, softAces = playerAcecardCount, opening = initialCardCount;
    if (initialCardCount == 1) {
        firstCardName = cardNameText(card->cardName);
        playerScoreSplit_1 = count;
    } else if (initialCardCount == 3) {
        secondCardName = cardNameText(card->cardName);
        playerScoreSplit_2 = count;
    }

    co_await WaitForSeconds{times_.playerLanding};
    if (!(card = cardRef.get())) co_return;
    land(card->gameObject(), flight, playerCards.get());
    // Each total changes as its card lands.
    showTotal(playerScore, total, softAces, unsplitInPlay());
    if (opening == 1) showScore(playerScoreSplit1, count);
    if (opening == 3) showScore(playerScoreSplit2, count);
    if (playerScore_ == 21) {
        co_await WaitForSeconds{times_.naturalPause};
        setActive(Blackjack, true);
        slideHitAndStand(false);
    }
    Card* next = drawCard();
    if (!next) co_return;
    if (++initialCardCount <= 4) FireDealerTurnEvent(*next);
}

Routine GamePlayHUD::startDealerCardMOvee(Ref<Card> cardRef) {
    MoveInFlight move(*this);
    Card* card = cardRef.get();
    if (!card) co_return;
    Flight flight = sendToSide(card->gameObject(), posXDealer, offsetCard, moves::dealerCardY, times_.cardFlight);
    const int count = getCardValue(*card);
    const bool upCard = initialCardCount == 2;
    if (upCard) dealerScore_ = count;
    if (count == kAceCount) ++dealerAceCardCount;
    if (initialCardCount == 4) {
        // Dealt face down: only its back, the cover, is drawn until it turns.
        holeCard_ = cardRef;
        if (auto* face = card->gameObject().get<platform::Image>()) face->setEnabled(false);
        if (dealerScore_ >= 11 && count == kAceCount) {
            hiddenCardValue = 1;
            --dealerAceCardCount;
        } else {
            hiddenCardValue = count;
        }
        tween::moveLocalX(*dealerCards, offsetParent, times_.cardFlight);
    }

    co_await WaitForSeconds{times_.dealerLanding};
    if (!(card = cardRef.get())) co_return;
    land(card->gameObject(), flight, dealerCards.get());
    if (upCard) showScore(dealerScore, count);
    // After the up card the second player card follows; after the hole card
    // no card is dealt, so none is drawn.
    if (initialCardCount < 4) {
        if (Card* next = drawCard()) {
            ++initialCardCount;
            FirePlayerTurnEvent(*next);
        }
        if (initialCardCount < 4) co_return;
    } else if (randomCardPool && randomCardPool->childCount() > 0) {
        ++initialCardCount;
    }
    openingCheck();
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
    if (playerScore_ != 21) enableUIAfterFirstMove();
}

void GamePlayHUD::enableUIAfterFirstMove() {
    gamePlayScreen->tweenDealButton(false);
    slideHitAndStand(true);
    gamePlayScreen->tweenSurrenderButton(true);
    if (!isDoubleDownButtonOff) setActive(gamePlayScreen->doubleDownButton, true);
    enterPhase(TablePhase::PlayerTurn);
    firstDecisionOpen_ = true;
}

void GamePlayHUD::openingCheck() {
    if (playerScore_ == 21)
        naturalSettlement();
    else if (firstCardName == secondCardName)
        splitOffer();
}

void GamePlayHUD::naturalSettlement() {
    const Settlement s = naturalOutcome(dealerScore_ + hiddenCardValue);
    isHiddenCardShown = true;
    revealHoleCard();
    hiddenCardValue = 0;
    applySettlement(s);
    endOfHandControls();
}

}  // namespace cardova
