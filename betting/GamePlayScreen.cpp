/*
 * Keeps the player's stake and moves the coins when a hand is dealt, doubled down or paid. The bet
 * buttons change currentBet; a deal or double down checks it against the saved balance and starts
 * a count from the old balance to the new one. A finished or surrendered hand comes in through
 * onHandOver, which keeps the net figure for showHandResult and passes a paid outcome to pay().
 * ResultHold delays both the figure and the payout's count-up.
 */
#include "betting/GamePlayScreen.h"

#include "betting/HandResultFigure.h"
#include "effects/CollectionEffectMaker.h"
#include "effects/PlayScaleAnimationOnCollection.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "betting/Payout.h"
#include "platform/ClampedInt.h"
#include "platform/ui/NumberText.h"
#include "player/Balance.h"
#include "player/UserStatsManager.h"
#include "rewards/DailyOffers.h"
#include "screens/HomeScreen.h"
#include "screens/PlayerProfile.h"
#include "screens/SubScreenPopup.h"
#include "services/SoundManager.h"
#include "table/GamePlayHUD.h"
#include "table/HandOutcome.h"
#include "table/ResultHold.h"

namespace cardova {

using platform::addClamped;

void GamePlayScreen::Start() {
    betIndex = 0;
    currentBet = BetAmount[0];
    showBet();
}

// Read afresh from the saved balance on each call; with none saved it is 0.
int GamePlayScreen::tableCoins() const { return Balance::saved().value_or(0); }

void GamePlayScreen::showBet() {
    if (auto* label = currentBetAmount.get()) setNumber(*label, currentBet);
}

void GamePlayScreen::openInsufficientCoinsOffer() {
    if (DailyOffers* offers = SubScreenPopup::Part(&SubScreenPopup::dailyOffers, "coins are short but there is no daily offer to open"))
        offers->onAdClick(true);
}

// With plus, the step at this index is added to the bet, up to the coins held: a bet of 100 and a
// step of 50 give 150, or 120 if the player has 120. Without plus, the bet becomes the step
// itself. An index off the ladder returns to the first step.
void GamePlayScreen::setCurrentBet(int bet, bool plus) {
    if (bet >= 0 && bet < static_cast<int>(BetAmount.size())) {
        betIndex = bet;
        const int step = BetAmount[static_cast<std::size_t>(bet)];
        if (plus) {
            // Added in 64 bits so that a large bet cannot overflow; the cap then brings the result
            // back into int range.
            const long long candidate = static_cast<long long>(currentBet) + step;
            const int coins = tableCoins();
            currentBet = coins < candidate ? coins : static_cast<int>(candidate);
        } else {
            currentBet = step;
        }
    } else {
        betIndex = 0;
        currentBet = BetAmount[0];
    }
    showBet();
}

void GamePlayScreen::onPlusBetClick() {
    SoundManager::PlayNamed("ButtonSound");
    // The index moves up before its step is added, so the first press from index 0 adds
    // BetAmount[1]. From index 6 on, a press only makes the sound.
    if (betIndex <= 5) {
        ++betIndex;
        setCurrentBet(betIndex, true);
    }
}

void GamePlayScreen::onMinusClick() {
    SoundManager::PlayNamed("ButtonSound");
    if (betIndex < 0) {
        betIndex = 0;
        return;
    }
    // The bet is set before the index drops, so at index 3 the first press gives BetAmount[3],
    // discarding the sum built up by plus, and the second gives BetAmount[2].
    setCurrentBet(betIndex, false);
    if (betIndex != 0) --betIndex;
}

void GamePlayScreen::onDoubleBetClick() {
    SoundManager::PlayNamed("ButtonSound");
    // The 64-bit comparison also protects the doubling below: a bet that passes has a double no
    // larger than the balance, which fits an int.
    if (static_cast<long long>(tableCoins()) < 2LL * currentBet) {
        openInsufficientCoinsOffer();
        return;
    }
    currentBet *= 2;
    showBet();
}

// Returns true only once the stake's count-down has been started; on false no coins were taken and
// the caller must not go on.
bool GamePlayScreen::onDealClick() {
    UserStatsManager* table = gamePlayHud.get();
    if (!table) {
        platform::Log::error("Zarvik deal refused: the table has no HUD panel");
        return false;
    }
    if (!Balance::covers(currentBet)) {
        openInsufficientCoinsOffer();
        return false;
    }
    // A deal hides the last hand's net figure; a split, during a hand, does not.
    const GamePlayHUD* hand = gameplayHUDRef.get();
    if (!hand || hand->phase() == TablePhase::Idle) hideHandResult();
    const int start = tableCoins();
    StartCoroutine(PlayScaleAnimationOnCollection(start, addClamped(start, -static_cast<long long>(currentBet))));
    return true;
}

void GamePlayScreen::onResult(float scoreMultiplayer) { pay(payoutOf(currentBet, scoreMultiplayer), scoreMultiplayer); }

void GamePlayScreen::onHandOver(const HandOutcome& outcome) {
    // Kept even when the outcome is not paid, because showHandResult reads it later.
    lastNet_ = outcome.net();
    if (outcome.paid) pay(outcome.returned, outcome.multiplier);
}

void GamePlayScreen::pay(int payout, float scoreMultiplayer) {
    bool split = false;
    if (auto* table = gameplayHUDRef.get()) split = table->issplitClicked;
    // The bar is higher after a split: a multiplier of 2 earns xp tokens on an unsplit hand but
    // not on a split one. Exactly 1 earns none.
    const bool xpTokens = scoreMultiplayer > (split ? 2.5f : 1.0f);
    const int start = tableCoins();
    // The payout is saved at once; its tokens fly as the count-up begins.
    CountUpSteps steps = countUpSteps();
    steps.holdWhile = [] { return ResultHold::held(); };
    // This runs later, within the count-up, so the references are looked up again there, while
    // xpTokens keeps the answer worked out from this hand's split flag.
    steps.afterWait = [this, xpTokens] {
        if (xpTokens)
            if (auto* xp = xpAnimMaker.get()) xp->PlayCollectionEffect();
        if (auto* table = gameplayHUDRef.get())
            if (auto* coinsEffect = table->effectMaker.get()) coinsEffect->PlayCollectionEffect();
    };
    StartCoroutine(cardova::PlayScaleAnimationOnCollection(start, addClamped(start, payout), std::move(steps)));
}

void GamePlayScreen::onSurrenderClick() { onSurrenderClick(surrenderedOutcome(currentBet)); }

void GamePlayScreen::onSurrenderClick(const HandOutcome& surrendered) {
    SoundManager::PlayNamed("ButtonSound");
    onHandOver(surrendered);
}

void GamePlayScreen::showHandResult() {
    // At most one figure waits at a time; an earlier one still held back is dropped. The net is
    // passed by value, so a later hand cannot change it.
    if (resultShowing_ != 0) StopCoroutine(resultShowing_);
    resultShowing_ = StartCoroutine(showHandResultInView(lastNet_));
}

platform::Routine GamePlayScreen::showHandResultInView(long long net) {
    co_await platform::WaitUntil([] { return !ResultHold::held(); });
    if (auto* figure = handResult.get()) figure->show(net);
}

void GamePlayScreen::hideHandResult() {
    // Hiding alone is not enough: a routine still waiting for the hold to end would show the
    // figure again.
    if (resultShowing_ != 0) StopCoroutine(resultShowing_);
    resultShowing_ = 0;
    if (auto* figure = handResult.get()) figure->hide();
}

moves::MoveTimes GamePlayScreen::moveTimes() const {
    const GamePlayHUD* table = gameplayHUDRef.get();
    return table ? table->moveTimes() : moves::times;
}

void GamePlayScreen::onDoubleDownClick() {
    // The second stake is taken only when the table will deal the card for it:
    // a press while a card flies or the buttons slide must not cost coins.
    GamePlayHUD* table = gameplayHUDRef.get();
    if (!table || !mayDouble(*table, platform::Time::time())) {
        platform::Log::warning("Zarvik double down ignored: the table is not at the player's decision");
        return;
    }
    SoundManager::PlayNamed("ButtonSound");
    if (!gamePlayHud) {
        platform::Log::error("Zarvik double down refused: the table has no HUD panel");
        return;
    }
    // The balance is checked before anything changes, so a refused double down leaves the stake,
    // the button and the table as they were.
    const int coins = tableCoins();
    if (coins < currentBet) {
        openInsufficientCoinsOffer();
        return;
    }
    // Charged before currentBet is doubled, as only the second stake is due: with 1000 coins and a
    // stake of 200, the balance goes to 800 and the stake to 400. The other order would take 400.
    StartCoroutine(PlayScaleAnimationOnCollection(coins, addClamped(coins, -static_cast<long long>(currentBet))));
    currentBet = addClamped(currentBet, currentBet);
    showBet();
    // The flag and the doubled stake are both in place before the table's own handler runs.
    table->isDoubleDownClicked = true;
    if (auto* button = doubleDownButton.get()) button->SetActive(false);
    table->onDoubleDownClick();
}

void GamePlayScreen::onPlayerHUDClick() {
    SoundManager::PlayNamed("ButtonSound");
    if (auto* profile = playerProfileRef.get()) profile->gameObject().SetActive(true);
}

void GamePlayScreen::onBackButtonClick() {
    SoundManager::PlayNamed("ButtonSound");
    gameObject().SetActive(false);
    hideHandResult();
    if (auto* home = homeScreen.get()) home->SetActive(true);
    if (HomeScreen* home = SubScreenPopup::Part(&SubScreenPopup::homeScreen, "")) home->resetButtonsTween();
    GamePlayHUD* table = gameplayHUDRef.get();
    if (table) table->onBackButtonClick();
    // The deal button is made active and slid to its in position, ready for the next visit to the
    // table.
    if (auto* deal = dealButtontween.get()) {
        deal->SetActive(true);
        platform::tween::moveAnchoredX(*deal, slides.rightIn, moveTimes().buttonSlide);
    }
    if (table) table->markONAllButtonsOnGameOver();
}

void GamePlayScreen::slide(const platform::Ref<platform::GameObject>& button, float x) {
    // The slide time is asked for on each call, so it follows the table's current move times; a
    // missing button is skipped.
    if (auto* b = button.get()) platform::tween::moveAnchoredX(*b, x, moveTimes().buttonSlide);
}

void GamePlayScreen::tweenDealButton(bool forward) { slide(dealButtontween, forward ? slides.rightIn : slides.rightOut); }
void GamePlayScreen::tweenHitButton(bool forward) { slide(hitButtontween, forward ? slides.rightIn : slides.rightOut); }
void GamePlayScreen::tweenStandButton(bool forward) { slide(standButtontween, forward ? slides.rightIn : slides.rightOut); }
void GamePlayScreen::tweenBet2XButton(bool forward) { slide(bet2XButtontween, forward ? slides.bet2XIn : slides.bet2XOut); }
void GamePlayScreen::tweenSurrenderButton(bool forward) {
    slide(surrenderButtontween, forward ? slides.surrenderIn : slides.surrenderOut);
}

// Returns a fresh set that the caller may extend, as pay() does with its hold and token steps.
// Without a HUD panel the label stays unset.
CountUpSteps GamePlayScreen::countUpSteps() const {
    CountUpSteps steps;
    if (const UserStatsManager* table = gamePlayHud.get()) steps.label = table->playerCoins;
    steps.fallingSound = true;
    steps.speed = moveTimes().speed;
    return steps;
}

platform::Routine GamePlayScreen::PlayScaleAnimationOnCollection(int start, int final) {
    // Inside the class the plain name finds this two-argument member, so the three-argument
    // function has to be called with its namespace.
    return cardova::PlayScaleAnimationOnCollection(start, final, countUpSteps());
}

}  // namespace cardova
