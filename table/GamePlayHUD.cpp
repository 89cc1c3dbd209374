/*
 * Runs the table's side of a hand: card draws, score labels, result badges, button slides and the
 * clearing of the felt. A draw picks a card from the pool and raises an event, whose handler from
 * OnEnable starts the coroutine that moves the card, so drawing and motion meet only through the
 * events. Results pass through applySettlement, which sets the badges before the reports go out;
 * while the hole card turns, badges are parked in heldBadges_ and holeCardFlip shows them when the
 * face is up. phase_ is the shared state: Idle lets a new deal speed in and makes abandonHand do
 * nothing.
 */
#include "table/GamePlayHUD.h"

#include <string>

#include "betting/GamePlayScreen.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/SoundManager.h"
#include "table/AceRule.h"
#include "table/CardPool.h"
#include "table/CardRowLayout.h"
#include "table/ResultHold.h"
#include "table/TableMotion.h"
#include "table/TableOptions.h"
#include "table/TotalText.h"

namespace cardova {

using namespace motion;

// ---- life cycle and events ------------------------------------------------

void GamePlayHUD::OnEnable() {
    // One of each, however often the table shows; they go with the table.
    cardSubs_[0] = listen(playerTurnEvent, [this](platform::Component& s, Card& c) { deployPlayerCard(s, c); });
    cardSubs_[1] = listen(dealerTurnEvent, [this](platform::Component& s, Card& c) { deployDealerCard(s, c); });
    cardSubs_[2] = listen(playPlayerTurnEvent, [this](platform::Component& s, Card& c) { deployPlayPlayerCard(s, c); });
    cardSubs_[3] = listen(playDealerTurnEvent, [this](platform::Component& s, Card& c) { deployPlayDealerCard(s, c); });
    takeDealSpeed();
    optionsSub_ = listen(TableOptions::changed(), [this] {
        // A hand keeps the speed it was dealt at; the totals in view follow at once.
        if (phase_ == TablePhase::Idle) takeDealSpeed();
        refreshPlayerTotals();
    });
}

void GamePlayHUD::takeDealSpeed() {
    // Scaled from the base times and not from times_, so taking a speed twice does not speed the
    // table up twice.
    times_ = moves::times.faster(TableOptions::dealSpeed());
}

// The phase is stored before the totals are rewritten and the event raised, so listeners already
// see the new phase. Entering the same phase again still refreshes the totals but raises nothing.
void GamePlayHUD::enterPhase(TablePhase phase) {
    const bool changed = phase_ != phase;
    phase_ = phase;
    refreshPlayerTotals();
    if (changed) phaseChanged.raise(phase);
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
    // The coroutine outlives this call, so it is given a Ref, which can be tested after each wait,
    // and not the bare reference.
    StartCoroutine(startPlayerCardMOvee(card.ref<Card>()));
}

void GamePlayHUD::deployDealerCard(platform::Component&, Card& card) {
    StartCoroutine(startDealerCardMOvee(card.ref<Card>()));
    if (initialCardCount >= 3) StartCoroutine(hiddenCardTween());
}

void GamePlayHUD::deployPlayPlayerCard(platform::Component&, Card& card) {
    // The row is chosen now, as the card sets out: playerCardSide reads it from the hand's present
    // state.
    StartCoroutine(cardFlight(card.ref<Card>(), playerCardSide(*this), CardKind::Drawn));
}

void GamePlayHUD::deployPlayDealerCard(platform::Component&, Card& card) {
    StartCoroutine(deployPlayDealerCard(card.ref<Card>()));
}

// ---- cards ----------------------------------------------------------------

int GamePlayHUD::getCardValue(const Card& card) const { return countOfRank(card.cardName); }

// Returns null only after the hand has been called off, so a caller just stops. The card is picked
// but not taken out of the pool here.
Card* GamePlayHUD::drawCard() {
    GameObject* pool = randomCardPool.get();
    if (!pool || pool->childCount() == 0) {
        abandonHand();
        return nullptr;
    }
    const int index = platform::Random::Range(0, static_cast<int>(pool->childCount()));
    GameObject& picked = pool->child(static_cast<std::size_t>(index));
    Card* card = picked.get<Card>();
    if (!card) {
        platform::Log::error("the draw pool holds ", picked.name(), ", which is not a card");
        abandonHand();
    }
    return card;
}

// The card goes out through the event, and the handler set in OnEnable starts its flight. On a
// failed draw nothing is raised, as drawCard has already ended the hand.
void GamePlayHUD::playPlayerCard() {
    if (Card* card = drawCard()) FirePlayerPlayTurnEvent(*card);
}

void GamePlayHUD::playDealerCard() {
    if (Card* card = drawCard()) FireDealerPlayTurnEvent(*card);
}

void GamePlayHUD::abandonHand() {
    // Settling ends in endOfHandControls, which enters Idle, so a second failed draw in the same
    // hand cannot return the stakes again.
    if (phase_ == TablePhase::Idle) return;
    // Only a deck that was never built or lost its cards gets here; the hand
    // cannot go on, so its stakes go back and the next deal builds a new deck.
    const float stakes = issplitClicked ? 2.0f : 1.0f;
    platform::Log::error("the draw pool has no card for this hand; the hand is called off and ", stakes,
                         " stake(s) returned");
    gamePlayScreen->tweenSurrenderButton(false);
    hideDoubleDownButton();
    setActive(splitButton, false);
    slideHitAndStand(false);
    markActiveHand(0);
    // Settled while the hand's state is still whole and before Idle is entered, since
    // calledOffOutcome reads this table.
    reports.settle(calledOffOutcome(*this, gamePlayScreen->currentBet), gamePlayScreen);
    endOfHandControls();
}

void GamePlayHUD::showScore(Ref<platform::Text>& label, int value) {
    if (platform::Text* t = label.get()) {
        t->text = std::to_string(value);
        t->gameObject().SetActive(true);
    }
}

void GamePlayHUD::showTotal(Ref<platform::Text>& label, int total, int softAces, bool inPlay) {
    if (platform::Text* t = label.get()) {
        // Both counts need two things at once: a hand still in play and the player's option for
        // soft totals. Otherwise the text is made with that flag off.
        t->text = totalText(total, softAces, inPlay && TableOptions::softTotals());
        t->gameObject().SetActive(true);
    }
}

// Rewrites only labels already on view, so a change of phase or option never brings up the total
// of a hand that shows none.
void GamePlayHUD::refreshPlayerTotals() {
    const auto inView = [](const Ref<platform::Text>& label) {
        const platform::Text* t = label.get();
        return t && t->gameObject().activeSelf();
    };
    if (inView(playerScore)) showTotal(playerScore, playerScore_, playerAcecardCount, inPlay(*this, Side::Player));
    if (!issplitClicked) return;  // the split totals still hold the opening cards' counts
    if (inView(playerScoreSplit1)) showTotal(playerScoreSplit1, playerScoreSplit_1, playerAcecardCount1, inPlay(*this, Side::Left));
    if (inView(playerScoreSplit2))
        showTotal(playerScoreSplit2, playerScoreSplit_2, playerAcecardCount2, inPlay(*this, Side::Right));
}

void GamePlayHUD::clearScore(Ref<platform::Text>& label) {
    if (platform::Text* t = label.get()) {
        t->text = "0";
        t->gameObject().SetActive(false);
    }
}

// A side other than 1 or 2, or a row without a CardRowLayout, leaves no place to mark, so the mark
// is hidden.
void GamePlayHUD::markActiveHand(int side) {
    GameObject* mark = activeHandMark.get();
    if (!mark) return;
    GameObject* hand = side == 1 ? playerCardSplit_1.get() : side == 2 ? playerCardSplit_2.get() : nullptr;
    const CardRowLayout* row = hand ? hand->get<CardRowLayout>() : nullptr;
    if (!row) {
        mark->SetActive(false);
        return;
    }
    if (!mark->activeSelf()) {
        // Placed before it is switched on, so that it does not appear where it last lay.
        mark->setAnchoredPosition(row->centre);
        mark->SetActive(true);
    } else {
        // Slides over from the hand that has just ended.
        tween::moveAnchoredX(*mark, row->centre.x, times_.buttonSlide);
        tween::moveAnchoredY(*mark, row->centre.y, times_.buttonSlide);
    }
}

// The count is added on every call, while the turn below it is guarded, so this must run once per
// hand. The sum comes first because the flip is handed the total by value: 10 showing and a hidden
// 7 start it with 17.
void GamePlayHUD::revealHoleCard() {
    dealerScore_ += hiddenCardValue;
    turnHoleCard();
}

void GamePlayHUD::turnHoleCard() {
    GameObject* cover = hiddenCard.get();
    if (holeTurning_ || !cover || !cover->activeSelf()) return;
    // Set before the coroutine starts, so another call during the turn finds it and leaves.
    holeTurning_ = true;
    StartCoroutine(holeCardFlip(dealerScore_));
}

// Turns the card in two halves: the cover narrows to nothing, then the face widens from nothing.
// The table can be cleared during either wait, so each object is looked up again through its Ref
// afterwards.
Routine GamePlayHUD::holeCardFlip(int dealerTotal) {
    MoveInFlight move(*this);
    // Whatever shows the hand's result waits for the face; ending early lets it go.
    ResultHold resultWaits;
    const float half = times_.holeFlip / 2;
    // Local copies keep this flip on its own hand's objects: ResetGame empties holeCard_, and a
    // later deal may fill the members with others.
    const Ref<GameObject> coverRef = hiddenCard;
    const Ref<Card> holeRef = holeCard_;
    platform::TweenHandle shrink{0};  // none yet
    if (GameObject* cover = coverRef.get()) shrink = tween::scaleX(*cover, 0, half);
    co_await WaitForSeconds{half};
    // Stopped before the scale is put back, so that a late step of the tween cannot narrow the
    // cover again.
    shrink.cancel();
    if (GameObject* cover = coverRef.get()) {
        cover->SetActive(false);
        cover->setLocalScale(platform::Vec3::one());
    }
    Card* hole = holeRef.get();
    if (!hole) co_return;  // the table was cleared meanwhile
    GameObject& face = hole->gameObject();
    // Read before the width is set to zero, as it is the width the face must grow back to.
    const platform::Vec3 full = face.localScale();
    face.setLocalScale({0, full.y, full.z});
    // The image is switched on while the card has no width, so the face is first seen edge-on.
    if (auto* image = face.get<platform::Image>()) image->setEnabled(true);
    platform::TweenHandle grow = tween::scaleX(face, full.x, half);
    co_await WaitForSeconds{half};
    grow.cancel();
    if (!(hole = holeRef.get())) co_return;
    // Sets the exact scale, wherever the cancelled tween had got to.
    hole->gameObject().setLocalScale(full);
    showScore(dealerScore, dealerTotal);
    // A result is read against the dealer's cards: it shows once they all face up,
    // the badges first, as the chips leaving the felt follow them.
    showHeldBadges();
    resultWaits.release();
}

// ---- end of a hand, reset and leaving -----------------------------------------

void GamePlayHUD::applySettlement(const Settlement& s) {
    // Hiding comes first, so a badge named in both lists ends up shown. The same holds while
    // badges wait, as the later entry replaces the earlier one.
    for (std::size_t i = 0; i < s.hiddenCount; ++i) showBadgeOnceFaceUp(s.hidden[i], false);
    for (std::size_t i = 0; i < s.shownCount; ++i) showBadgeOnceFaceUp(s.shown[i], true);
    reports.sendAll(s, settledOutcome(s, *this, gamePlayScreen->currentBet), gamePlayScreen);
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
    // Reached only by a value outside the enum; the switch returns for each badge it names.
    return blackjackDealer;
}

void GamePlayHUD::showBadge(Badge badge, bool on) { setActive(badgeObject(badge), on); }

void GamePlayHUD::showBadgeOnceFaceUp(Badge badge, bool on) {
    // Only the last request for a badge counts: a show stores 2, and a hide after it overwrites
    // that with 1. Zero stays for badges nobody touched, which showHeldBadges must leave as they
    // are.
    if (ResultHold::held()) heldBadges_[static_cast<std::size_t>(badge)] = on ? 2 : 1;
    else showBadge(badge, on);
}

void GamePlayHUD::showHeldBadges() {
    for (std::size_t b = 0; b < heldBadges_.size(); ++b)
        if (heldBadges_[b]) showBadge(static_cast<Badge>(b), heldBadges_[b] == 2);
    // Emptied once applied, so the next hole card does not replay this hand's badges.
    heldBadges_.fill(0);
}

void GamePlayHUD::hideAllBadges() {
    // Waiting badges are dropped too, or a flip still running would bring them back after the
    // table was cleared.
    heldBadges_.fill(0);
    // Relies on the badges being numbered from 0 without gaps and on blackjackDealer being the
    // last; heldBadges_ takes its size from the same one. A badge added after it would be missed
    // by both.
    for (int b = 0; b <= static_cast<int>(Badge::blackjackDealer); ++b) showBadge(static_cast<Badge>(b), false);
}

void GamePlayHUD::hideDoubleDownButton() {
    if (GamePlayScreen* screen = gamePlayScreen.get()) setActive(screen->doubleDownButton, false);
}

void GamePlayHUD::slideHitAndStand(bool forward) {
    gamePlayScreen->tweenHitButton(forward);
    gamePlayScreen->tweenStandButton(forward);
    // The moment from which both buttons count as at rest: a slide of 0.3 s begun at 12.0 gives
    // 12.3. A new slide moves it on.
    controlsRestAt_ = platform::Time::time() + times_.buttonSlide;
}

void GamePlayHUD::setBet2XPressable(bool on) {
    // The 2X button only slides away during a hand; a press then would change
    // the stake of a hand already paid for.
    if (GamePlayScreen* screen = gamePlayScreen.get())
        if (GameObject* b = screen->bet2XButtontween.get())
            if (auto* button = b->get<platform::Button>()) button->interactable = on;
}

void GamePlayHUD::endOfHandControls() {
    markActiveHand(0);
    gamePlayScreen->showHandResult();
    gamePlayScreen->tweenDealButton(true);
    setActive(backButton, true);
    markONAllButtonsOnGameOver();
    // Comes last, so that whoever hears of Idle finds the deal, back and bet buttons already
    // brought back.
    enterPhase(TablePhase::Idle);
}

void GamePlayHUD::markONAllButtonsOnGameOver() {
    gamePlayScreen->tweenBet2XButton(true);
    setBet2XPressable(true);
    setActive(plusBetButton, true);
    setActive(minusBetButton, true);
}

// The reverse of markONAllButtonsOnGameOver: a control added to one belongs in the other, or it
// stays in the wrong state for the next hand.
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
        // A copy of the list, because detaching empties the pool's own and the cards must still be
        // reached to be destroyed.
        const auto leftovers = pool->children();
        pool->detachChildren();
        for (const auto& child : leftovers) GameObject::destroy(*child);
    }
    reset();
    clearScore(playerScore);
    clearScore(dealerScore);
    markActiveHand(0);
    if (GameObject* cover = hiddenCard.get()) {
        if (cardPool) cover->setParent(&cardPool->gameObject());
        cover->setLocalPosition(platform::Vec3::zero());
    }
    cardTemplates.clear();
    cardPoolList.clear();
    if (GameObject* cover = hiddenCard.get()) GameObject::destroy(*cover);
    // Forgets the old card, so that nothing in the next hand turns it.
    holeCard_ = {};
    for (auto* hand : {&playerCards, &dealerCards})
        if (GameObject* h = hand->get()) h->setLocalPosition({0, h->localPosition().y, 0});
}

// Cards are only switched off here, not destroyed; ResetGame removes them. The counts are zeroed
// along with their labels.
void GamePlayHUD::onBackButtonClick() {
    playSound("ButtonSound");
    for (auto* hand : {&playerCards, &playerCardSplit_1, &playerCardSplit_2, &dealerCards})
        if (GameObject* h = hand->get())
            for (const auto& child : h->children()) child->SetActive(false);
    playerScore_ = dealerScore_ = playerScoreSplit_1 = playerScoreSplit_2 = 0;
    clearScore(playerScore);
    clearScore(dealerScore);
    clearScore(playerScoreSplit1);
    clearScore(playerScoreSplit2);
    markActiveHand(0);
    hideAllBadges();
}

void GamePlayHUD::exitApplication() { platform::Application::Quit(); }

}  // namespace cardova
