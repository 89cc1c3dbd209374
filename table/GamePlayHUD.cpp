#include "table/GamePlayHUD.h"

#include <string>

#include "betting/GamePlayScreen.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "services/SoundManager.h"
#include "table/AceRule.h"
#include "table/CardPool.h"
#include "table/TableMoves.h"

namespace cardova {

using platform::GameObject;
using platform::Ref;
using platform::Routine;
using platform::WaitForSeconds;
namespace tween = platform::tween;

// Counts a card or a step on its way for as long as its sequence lives, so a
// press can be refused until everything has landed. A sequence stopped early
// still gives its count back.
struct MoveInFlight {
    explicit MoveInFlight(GamePlayHUD& hud) : table(hud.ref<GamePlayHUD>()) { ++hud.movesInFlight_; }
    ~MoveInFlight() {
        if (GamePlayHUD* hud = table.get()) --hud->movesInFlight_;
    }
    MoveInFlight(const MoveInFlight&) = delete;
    MoveInFlight& operator=(const MoveInFlight&) = delete;
    Ref<GamePlayHUD> table;
};

namespace {

constexpr platform::HandlerKey kPlayerCardKey(const void* o) { return {o, "deployPlayerCard"}; }
constexpr platform::HandlerKey kDealerCardKey(const void* o) { return {o, "deployDealerCard"}; }
constexpr platform::HandlerKey kPlayPlayerKey(const void* o) { return {o, "deployPlayPlayerCard"}; }
constexpr platform::HandlerKey kPlayDealerKey(const void* o) { return {o, "deployPlayDealerCard"}; }

void setActive(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.get()) o->SetActive(on);
}

GameObject* firstChild(const Ref<GameObject>& obj) {
    GameObject* o = obj.get();
    return o && o->childCount() > 0 ? &o->child(0) : nullptr;
}

// A card on its way to a point of the draw pool's frame.
struct Flight {
    platform::TweenHandle x, y;
    platform::Vec2 to;
};

Flight fly(GameObject& card, platform::Vec2 to, float seconds) {
    return {tween::moveAnchoredX(card, to.x, seconds), tween::moveAnchoredY(card, to.y, seconds), to};
}

// Puts the card down where it was flying to and hands it to its hand, keeping
// its place on the table. The flight's last step falls in this same frame and
// would otherwise land it in the hand's own frame, which moves with every card.
void land(GameObject& card, Flight& flight, GameObject* hand) {
    flight.x.cancel();
    flight.y.cancel();
    card.setAnchoredPosition(flight.to);
    card.setParent(hand);
}

// Shows a split-hand card and sends it, at split size, to its hand's point.
Flight sendSplitCard(GameObject& card, float x) {
    card.SetActive(true);
    SoundManager::PlayNamed("CardSound1");
    card.setLocalScale({moves::splitScale, moves::splitScale, moves::splitScale});
    return fly(card, {x, moves::splitCardY}, moves::splitFlight);
}

}  // namespace

// ---- life cycle and events ------------------------------------------------

void GamePlayHUD::OnEnable() {
    playerTurnEvent.remove(kPlayerCardKey(this));
    playerTurnEvent.add(kPlayerCardKey(this), [this](platform::Component& s, Card& c) { deployPlayerCard(s, c); });
    dealerTurnEvent.remove(kDealerCardKey(this));
    dealerTurnEvent.add(kDealerCardKey(this), [this](platform::Component& s, Card& c) { deployDealerCard(s, c); });
    playPlayerTurnEvent.remove(kPlayPlayerKey(this));
    playPlayerTurnEvent.add(kPlayPlayerKey(this),
                            [this](platform::Component& s, Card& c) { deployPlayPlayerCard(s, c); });
    playDealerTurnEvent.remove(kPlayDealerKey(this));
    playDealerTurnEvent.add(kPlayDealerKey(this),
                            [this](platform::Component& s, Card& c) { deployPlayDealerCard(s, c); });
}

void GamePlayHUD::OnDestroy() {
    playerTurnEvent.remove(kPlayerCardKey(this));
    dealerTurnEvent.remove(kDealerCardKey(this));
    playPlayerTurnEvent.remove(kPlayPlayerKey(this));
    playDealerTurnEvent.remove(kPlayDealerKey(this));
}

void GamePlayHUD::FirePlayerTurnEvent(Card& card) {
    if (playerTurnEvent.empty()) {
        platform::Log::error("no one deals the player's opening card");
        return;
    }
    playerTurnEvent.raise(*this, card);
}

void GamePlayHUD::FireDealerTurnEvent(Card& card) {
    if (!dealerTurnEvent.empty()) dealerTurnEvent.raise(*this, card);
}

void GamePlayHUD::FireDealerPlayTurnEvent(Card& card) {
    if (!playDealerTurnEvent.empty()) playDealerTurnEvent.raise(*this, card);
}

void GamePlayHUD::FirePlayerPlayTurnEvent(Card& card) {
    if (!playPlayerTurnEvent.empty()) playPlayerTurnEvent.raise(*this, card);
}

void GamePlayHUD::deployPlayerCard(platform::Component&, Card& card) {
    StartCoroutine(startPlayerCardMOvee(card.ref<Card>()));
}

void GamePlayHUD::deployDealerCard(platform::Component&, Card& card) {
    StartCoroutine(startDealerCardMOvee(card.ref<Card>()));
    if (initialCardCount >= 3) StartCoroutine(hiddenCardTween());
}

void GamePlayHUD::deployPlayPlayerCard(platform::Component&, Card& card) {
    if (isLeftPlayerDone)
        StartCoroutine(deployPlayPlayerCardOnSplit_Right(card.ref<Card>()));
    else if (issplitClicked)
        StartCoroutine(deployPlayPlayerCardOnSplit(card.ref<Card>()));
    else
        StartCoroutine(deployPlayPlayerCard(card.ref<Card>()));
}

void GamePlayHUD::deployPlayDealerCard(platform::Component&, Card& card) {
    StartCoroutine(deployPlayDealerCard(card.ref<Card>()));
}

// ---- cards ----------------------------------------------------------------

int GamePlayHUD::getCardValue(const Card& card) const {
    const int rank = static_cast<int>(card.cardName);
    if (rank < 0 || rank > static_cast<int>(CardName::ACE)) return 1;
    if (rank == static_cast<int>(CardName::ACE)) return kAceCount;
    return rank >= static_cast<int>(CardName::TEN) ? 10 : rank + 2;
}

Card* GamePlayHUD::drawCard() {
    GameObject* pool = randomCardPool.get();
    if (!pool || pool->childCount() == 0) return nullptr;
    const int index = platform::Random::Range(0, static_cast<int>(pool->childCount()));
    GameObject& picked = pool->child(static_cast<std::size_t>(index));
    Card* card = picked.get<Card>();
    if (!card) platform::Log::error("the draw pool holds ", picked.name(), ", which is not a card");
    return card;
}

void GamePlayHUD::playPlayerCard() {
    if (Card* card = drawCard()) FirePlayerPlayTurnEvent(*card);
}

void GamePlayHUD::playDealerCard() {
    if (Card* card = drawCard()) FireDealerPlayTurnEvent(*card);
}

void GamePlayHUD::showScore(Ref<platform::Text>& label, int value) {
    if (platform::Text* t = label.get()) t->text = std::to_string(value);
}

void GamePlayHUD::revealHoleCard() {
    setActive(hiddenCard, false);
    dealerScore_ += hiddenCardValue;
    showScore(dealerScore, dealerScore_);
}

// ---- the deal -------------------------------------------------------------

bool GamePlayHUD::canTakePlayerAction() const {
    return phase_ == TablePhase::PlayerTurn && movesInFlight_ == 0 && platform::Time::time() >= controlsRestAt_;
}

void GamePlayHUD::firstDeckDitribution() {
    // A deal pressed while a hand runs (the button only slides away) is ignored.
    if (phase_ != TablePhase::Idle) return;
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
    phase_ = TablePhase::Dealing;
    firstDecisionOpen_ = false;

    Card* card = drawCard();
    if (!card) return;
    if (++initialCardCount <= 3) FirePlayerTurnEvent(*card);
}

Routine GamePlayHUD::startPlayerCardMOvee(Ref<Card> cardRef) {
    MoveInFlight move(*this);
    Card* card = cardRef.get();
    if (!card) co_return;
    GameObject& obj = card->gameObject();
    posXPlayer += offsetCard;
    obj.SetActive(true);
    playSound("CardSound1");
    Flight flight = fly(obj, {posXPlayer, moves::playerCardY}, moves::cardFlight);
    if (initialCardCount == 3) tween::moveLocalX(*playerCards, offsetParent, moves::cardFlight);
    const int count = getCardValue(*card);
    addByAceRule(playerScore_, playerAcecardCount, count);
    showScore(playerScore, playerScore_);
    if (initialCardCount == 1) {
        firstCardName = cardNameText(card->cardName);
        playerScoreSplit_1 = count;
        showScore(playerScoreSplit1, playerScoreSplit_1);
    } else if (initialCardCount == 3) {
        secondCardName = cardNameText(card->cardName);
        playerScoreSplit_2 = count;
        showScore(playerScoreSplit2, playerScoreSplit_2);
    }

    co_await WaitForSeconds{moves::playerLanding};
    if (!(card = cardRef.get())) co_return;
    land(card->gameObject(), flight, playerCards.get());
    if (playerScore_ == 21) {
        co_await WaitForSeconds{moves::naturalPause};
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
    GameObject& obj = card->gameObject();
    obj.SetActive(true);
    playSound("CardSound1");
    posXDealer += offsetCard;
    Flight flight = fly(obj, {posXDealer, moves::dealerCardY}, moves::cardFlight);
    const int count = getCardValue(*card);
    if (initialCardCount == 2) {
        dealerScore_ = count;
        showScore(dealerScore, dealerScore_);
    }
    if (count == kAceCount) ++dealerAceCardCount;
    if (initialCardCount == 4) {
        if (dealerScore_ >= 11 && count == kAceCount) {
            hiddenCardValue = 1;
            --dealerAceCardCount;
        } else {
            hiddenCardValue = count;
        }
        tween::moveLocalX(*dealerCards, offsetParent, moves::cardFlight);
    }

    co_await WaitForSeconds{moves::dealerLanding};
    if (!(card = cardRef.get())) co_return;
    land(card->gameObject(), flight, dealerCards.get());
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
    Flight flight = fly(*hiddenCardElement, {moves::coverX, moves::coverY}, moves::cardFlight);

    co_await WaitForSeconds{moves::dealerLanding};
    if (!(cover = hiddenCard.get())) co_return;
    land(*cover, flight, dealerCards.get());
    if (playerScore_ != 21) enableUIAfterFirstMove();
}

void GamePlayHUD::enableUIAfterFirstMove() {
    gamePlayScreen->tweenDealButton(false);
    slideHitAndStand(true);
    gamePlayScreen->tweenSurrenderButton(true);
    if (!isDoubleDownButtonOff) setActive(gamePlayScreen->doubleDownButton, true);
    phase_ = TablePhase::PlayerTurn;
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

// ---- hits and the dealer ----------------------------------------------------

void GamePlayHUD::onClickHit() {
    if (!canTakePlayerAction()) return;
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
    GameObject& obj = card->gameObject();
    posXPlayer += offsetCard;
    obj.SetActive(true);
    playSound("CardSound1");
    tween::moveLocalX(*playerCards, playerCards->localPosition().x + offsetParent, moves::cardFlight);
    Flight flight = fly(obj, {posXPlayer, moves::playerCardY}, moves::cardFlight);
    addByAceRule(playerScore_, playerAcecardCount, getCardValue(*card));
    showScore(playerScore, playerScore_);

    co_await WaitForSeconds{moves::playerLanding};
    if (!(card = cardRef.get())) co_return;
    land(card->gameObject(), flight, playerCards.get());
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
            phase_ = TablePhase::DealerTurn;
            playDealerCard();
        }
        return;
    }
    if (playerScore_ > 21) bustEnd();
}

void GamePlayHUD::bustEnd() {
    applySettlement(bustOutcome());
    slideHitAndStand(false);
    endOfHandControls();
    revealHoleCard();
}

Routine GamePlayHUD::deployPlayDealerCard(Ref<Card> cardRef) {
    MoveInFlight move(*this);
    Card* card = cardRef.get();
    if (!card) co_return;
    GameObject& obj = card->gameObject();
    obj.SetActive(true);
    playSound("CardSound1");
    posXDealer += offsetCard;
    tween::moveLocalX(*dealerCards, dealerCards->localPosition().x + offsetParent, moves::cardFlight);
    Flight flight = fly(obj, {posXDealer, moves::dealerCardY}, moves::cardFlight);
    addByAceRule(dealerScore_, dealerAceCardCount, getCardValue(*card));
    showScore(dealerScore, dealerScore_);

    co_await WaitForSeconds{moves::dealerLanding};
    if (!(card = cardRef.get())) co_return;
    land(card->gameObject(), flight, dealerCards.get());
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
        setActive(hiddenCard, false);
        if (!isHiddenCardShown) {
            dealerScore_ += hiddenCardValue;
            showScore(dealerScore, dealerScore_);
        }
        once = true;
    }
    phase_ = TablePhase::DealerTurn;
    if (auto s = standOutcome(dealerScore_, playerScore_, scoreMultiplayer)) {
        applySettlement(*s);
        endOfHandControls();
    } else {
        playDealerCard();
    }
}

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
    playSound("CardSound1");
    gamePlayScreen->tweenSurrenderButton(false);
    firstDecisionOpen_ = false;
    issplitClicked = true;
    setActive(splitButton, false);
    setActive(playerScoreObject, false);
    setActive(playerScore_1, true);
    setActive(playerScore_2, true);
    StartCoroutine(changeCardParentonsplit());
    StartCoroutine(playScoreTween());
    StartCoroutine(playSingleSelfCard());
}

Routine GamePlayHUD::changeCardParentonsplit() {
    MoveInFlight move(*this);
    const platform::Vec3 small{moves::splitScale, moves::splitScale, moves::splitScale};
    // The first opening card goes to the left hand, the second to the right.
    if (GameObject* first = firstChild(playerCards)) first->setLocalScale(small);
    co_await WaitForSeconds{moves::splitStep};
    if (GameObject* first = firstChild(playerCards)) first->setParent(playerCardSplit_1.get());
    co_await WaitForSeconds{moves::splitStep};
    if (GameObject* second = firstChild(playerCards)) {
        second->setLocalScale(small);
        second->setParent(playerCardSplit_2.get());
    }
}

Routine GamePlayHUD::playScoreTween() {
    co_await WaitForSeconds{moves::labelDelay};
    if (GameObject* left = playerScore_1.get()) {
        tween::moveAnchoredX(*left, -moves::splitLabelX, moves::splitFlight);
        tween::moveAnchoredY(*left, moves::splitLabelY, moves::splitFlight);
    }
    if (GameObject* right = playerScore_2.get()) {
        tween::moveAnchoredX(*right, moves::splitLabelX, moves::splitFlight);
        tween::moveAnchoredY(*right, moves::splitLabelY, moves::splitFlight);
    }
}

Routine GamePlayHUD::playSingleSelfCard() {
    MoveInFlight move(*this);
    co_await WaitForSeconds{moves::splitFlight};
    playPlayerCard();
}

Routine GamePlayHUD::deployPlayPlayerCardOnSplit(Ref<Card> cardRef) {
    MoveInFlight move(*this);
    Card* card = cardRef.get();
    if (!card) co_return;
    Flight flight = sendSplitCard(card->gameObject(), moves::splitLeftX);
    addByAceRule(playerScoreSplit_1, playerAcecardCount1, getCardValue(*card));
    showScore(playerScoreSplit1, playerScoreSplit_1);

    co_await WaitForSeconds{moves::splitFlight};
    if (!(card = cardRef.get())) co_return;
    land(card->gameObject(), flight, playerCardSplit_1.get());
    if (playerScoreSplit_1 >= 21) {
        if (playerScoreSplit_1 > 21) setActive(Burst1, true);
        checkOnce = true;
        isLeftPlayerDone = true;
        playPlayerCard();
    }
}

Routine GamePlayHUD::deployPlayPlayerCardOnSplit_Right(Ref<Card> cardRef) {
    MoveInFlight move(*this);
    Card* card = cardRef.get();
    if (!card) co_return;
    Flight flight = sendSplitCard(card->gameObject(), moves::splitRightX);
    addByAceRule(playerScoreSplit_2, playerAcecardCount2, getCardValue(*card));
    showScore(playerScoreSplit2, playerScoreSplit_2);

    co_await WaitForSeconds{moves::splitFlight};
    if (!(card = cardRef.get())) co_return;
    land(card->gameObject(), flight, playerCardSplit_2.get());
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
        setActive(Burst2, true);
        checkOnce = true;
        isLeftPlayerDone = true;
    }
    phase_ = TablePhase::DealerTurn;
    playDealerCard();
}

void GamePlayHUD::splitStandPath() {
    if (!checkOnce) {
        isLeftPlayerDone = true;
        playPlayerCard();
        checkOnce = true;
        return;
    }
    setActive(hiddenCard, false);
    if (!isHiddenCardShown) {
        dealerScore_ += hiddenCardValue;
        isHiddenCardShown = true;
        showScore(dealerScore, dealerScore_);
    }
    SetResultOnRightSideIsDone();
}

void GamePlayHUD::SetResultOnRightSideIsDone() {
    if (!once) {
        playSound("ButtonSound");
        setActive(hiddenCard, false);
        if (!isHiddenCardShown) {
            dealerScore_ += hiddenCardValue;
            showScore(dealerScore, dealerScore_);
        }
        slideHitAndStand(false);
        once = true;
    }
    phase_ = TablePhase::DealerTurn;
    if (dealerScore_ <= 16) {
        playDealerCard();
        return;
    }
    applySettlement(splitOutcome(playerScoreSplit_1, playerScoreSplit_2, dealerScore_));
    endOfHandControls();
}

// ---- double down and surrender ----------------------------------------------

void GamePlayHUD::onDoubleDownClick() {
    if (phase_ != TablePhase::PlayerTurn || movesInFlight_ > 0 || issplitClicked) {
        platform::Log::error("a double down arrived outside the player's first decision; no card dealt");
        return;
    }
    phase_ = TablePhase::DealerTurn;
    firstDecisionOpen_ = false;
    slideHitAndStand(false);
    gamePlayScreen->tweenSurrenderButton(false);
    playPlayerCard();
}

void GamePlayHUD::onSurrenderClick() {
    // Surrender is a first decision only; its button merely slides away after one.
    if (!canTakePlayerAction() || !firstDecisionOpen_ || issplitClicked) return;
    playSound("ButtonSound");
    gamePlayScreen->tweenSurrenderButton(false);
    hideDoubleDownButton();
    setActive(splitButton, false);
    slideHitAndStand(false);
    firstDecisionOpen_ = false;
    phase_ = TablePhase::Surrendering;
    reports.sending.raise(HandStep{StepKind::Payout, 0.5f});
    gamePlayScreen->onSurrenderClick();
    StartCoroutine(enableUIafterSurrender());
}

Routine GamePlayHUD::enableUIafterSurrender() {
    co_await WaitForSeconds{moves::surrenderPause};
    gamePlayScreen->tweenBet2XButton(true);
    setBet2XPressable(true);
    gamePlayScreen->tweenDealButton(true);
    setActive(plusBetButton, true);
    setActive(minusBetButton, true);
    setActive(backButton, true);
    phase_ = TablePhase::Idle;
}

// ---- end of a hand, reset and leaving -----------------------------------------

void GamePlayHUD::applySettlement(const Settlement& s) {
    for (std::size_t i = 0; i < s.hiddenCount; ++i) showBadge(s.hidden[i], false);
    for (std::size_t i = 0; i < s.shownCount; ++i) showBadge(s.shown[i], true);
    reports.sendAll(s, gamePlayScreen);
}

Ref<GameObject>& GamePlayHUD::badgeObject(Badge badge) {
    switch (badge) {
        case Badge::Burst: return Burst;
        case Badge::Win: return Win;
        case Badge::Draw: return Draw;
        case Badge::Lost: return Lost;
        case Badge::Blackjack: return Blackjack;
        case Badge::Burst1: return Burst1;
        case Badge::Win1: return Win1;
        case Badge::Draw1: return Draw1;
        case Badge::Lost1: return Lost1;
        case Badge::Burst2: return Burst2;
        case Badge::Win2: return Win2;
        case Badge::Draw2: return Draw2;
        case Badge::Lost2: return Lost2;
        case Badge::burstDealer: return burstDealer;
        case Badge::winDealer: return winDealer;
        case Badge::drawDealer: return drawDealer;
        case Badge::lostDealer: return lostDealer;
        case Badge::blackjackDealer: return blackjackDealer;
    }
    return blackjackDealer;
}

void GamePlayHUD::showBadge(Badge badge, bool on) { setActive(badgeObject(badge), on); }

void GamePlayHUD::hideAllBadges() {
    for (int b = 0; b <= static_cast<int>(Badge::blackjackDealer); ++b) showBadge(static_cast<Badge>(b), false);
}

void GamePlayHUD::hideDoubleDownButton() {
    if (GamePlayScreen* screen = gamePlayScreen.get()) setActive(screen->doubleDownButton, false);
}

void GamePlayHUD::slideHitAndStand(bool forward) {
    gamePlayScreen->tweenHitButton(forward);
    gamePlayScreen->tweenStandButton(forward);
    controlsRestAt_ = platform::Time::time() + moves::buttonSlide;
}

void GamePlayHUD::setBet2XPressable(bool on) {
    // The 2X button only slides away during a hand; a press then would change
    // the stake of a hand already paid for.
    if (GamePlayScreen* screen = gamePlayScreen.get())
        if (GameObject* b = screen->bet2XButtontween.get())
            if (auto* button = b->get<platform::Button>()) button->interactable = on;
}

void GamePlayHUD::endOfHandControls() {
    gamePlayScreen->tweenDealButton(true);
    setActive(backButton, true);
    markONAllButtonsOnGameOver();
    phase_ = TablePhase::Idle;
}

void GamePlayHUD::markONAllButtonsOnGameOver() {
    gamePlayScreen->tweenBet2XButton(true);
    setBet2XPressable(true);
    setActive(plusBetButton, true);
    setActive(minusBetButton, true);
}

void GamePlayHUD::markOFFAllButtonsOnDealClick() {
    gamePlayScreen->tweenBet2XButton(false);
    setBet2XPressable(false);
    setActive(plusBetButton, false);
    setActive(minusBetButton, false);
}

void GamePlayHUD::playSound(const char* name) { SoundManager::PlayNamed(name); }

void GamePlayHUD::ResetGame() {
    for (auto* hand : {&playerCards, &playerCardSplit_1, &playerCardSplit_2, &dealerCards})
        if (GameObject* h = hand->get())
            for (const auto& child : h->children()) GameObject::destroy(*child);
    // Old copies must leave the draw pool now: the new deck is laid out in this
    // same frame and every draw picks among the pool's children.
    if (GameObject* pool = randomCardPool.get()) {
        const auto leftovers = pool->children();
        pool->detachChildren();
        for (const auto& child : leftovers) GameObject::destroy(*child);
    }
    issplitClicked = false;
    isLeftPlayerDone = false;
    if (GamePlayScreen* screen = gamePlayScreen.get()) screen->isDoubleDownClicked = false;
    isHiddenCardShown = false;
    initialCardCount = 0;
    playerScore_ = 0;
    dealerScore_ = 0;
    hiddenCardValue = 0;
    playerAcecardCount = playerAcecardCount1 = playerAcecardCount2 = dealerAceCardCount = 0;
    showScore(playerScore, 0);
    showScore(dealerScore, 0);
    if (GameObject* cover = hiddenCard.get()) {
        if (cardPool) cover->setParent(&cardPool->gameObject());
        cover->setLocalPosition(platform::Vec3::zero());
    }
    isDoubleDownButtonOff = false;
    once = false;
    checkOnce = false;
    cardTemplates.clear();
    cardPoolList.clear();
    if (GameObject* cover = hiddenCard.get()) GameObject::destroy(*cover);
    offsetCard = moves::cardStep;
    offsetParent = moves::parentStep;
    posXPlayer = moves::firstPosX;
    posXDealer = moves::firstPosX;
    for (auto* hand : {&playerCards, &dealerCards})
        if (GameObject* h = hand->get()) h->setLocalPosition({0, h->localPosition().y, 0});
}

void GamePlayHUD::onBackButtonClick() {
    playSound("ButtonSound");
    for (auto* hand : {&playerCards, &playerCardSplit_1, &playerCardSplit_2, &dealerCards})
        if (GameObject* h = hand->get())
            for (const auto& child : h->children()) child->SetActive(false);
    playerScore_ = dealerScore_ = playerScoreSplit_1 = playerScoreSplit_2 = 0;
    showScore(playerScore, 0);
    showScore(dealerScore, 0);
    showScore(playerScoreSplit1, 0);
    showScore(playerScoreSplit2, 0);
    hideAllBadges();
}

void GamePlayHUD::exitApplication() { platform::Application::Quit(); }

}  // namespace cardova
