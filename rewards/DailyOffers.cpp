/*
 * Runs the daily offer popup from opening to payout. onAdClick sets up the heading and the watch
 * button, onWatchClick asks for the video and shows the waiting text, onVideoFinished swaps in the
 * collect button, and onCollectClick starts the count-up and closes the popup after a pause. No
 * separate state variable tracks these stages, so each handler must leave the buttons and texts
 * fit for the next one.
 */
#include "rewards/DailyOffers.h"

#include "effects/CollectionEffectMaker.h"
#include "effects/PlayScaleAnimationOnCollection.h"
#include "platform/Log.h"
#include "platform/ClampedInt.h"
#include "player/Balance.h"
#include "player/UserStatsManager.h"
#include "screens/SubScreenPopup.h"
#include "services/AdManager.h"
#include "services/RemoteSettingsHelper.h"
#include "services/SoundManager.h"

namespace cardova {

namespace {
// An unset reference is skipped, so a popup lacking one of its parts still works.
void setShown(const platform::Ref<platform::GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->SetActive(shown);
}
void setShown(const platform::Ref<platform::Text>& label, bool shown) {
    if (auto* l = label.get()) l->gameObject().SetActive(shown);
}
}  // namespace

// Replaces whatever amount the field held before the first run.
void DailyOffers::Start() { dailyOffersAmount = 1000; }

void DailyOffers::onAdClick(bool isForced) {
    ++opens_;
    insufficientCoinflag = isForced;
    setShown(freeGift, !isForced);
    setShown(insufficientCoins, isForced);
    setShown(congratstext, false);
    setShown(watchButton, true);
    setShown(collectButton, false);
    OpenScreen();
}

void DailyOffers::onWatchClick() {
    SoundManager::PlayNamed("ButtonSound");
    if (RemoteSettingsHelper::adsEnabled()) {
        if (AdManager* ads = AdManager::instance.get()) {
            ads->ShowRewaredVideo();
        } else {
            platform::Log::error("Zarvik no AdManager to show the rewarded video");
        }
        // Both buttons go while the video is awaited, so it cannot be requested twice.
        setShown(collectButton, false);
        setShown(watchButton, false);
        if (auto* label = addWaitingText.get()) {
            label->gameObject().SetActive(true);
            label->text = waitingText;
        }
        return;
    }
    // With adverts off only the alert slides in, and the watch button stays for another try.
    if (auto* alert = alertTween.get()) slideAlert(*this, *alert, *alert, popups::adsSwitchedOff);
}

// Clears both headings, whichever form was open, and the form flag with them.
void DailyOffers::onVideoFinished() {
    if (insufficientCoinflag) insufficientCoinflag = false;
    setShown(addWaitingText, false);
    setShown(insufficientCoins, false);
    setShown(watchButton, false);
    setShown(freeGift, false);
    setShown(collectButton, true);
    setShown(congratstext, true);
}

// The order matters: onAdClick hides the collect button and shows the watch button, which
// onVideoFinished then reverses.
void DailyOffers::openRewardReady() {
    onAdClick(false);
    onVideoFinished();
}

// The popup's own object is tested too, since the text's own flag can be on while its parent is
// hidden.
bool DailyOffers::waitingForVideo() const {
    const platform::Text* waiting = addWaitingText.get();
    return gameObject().activeSelf() && waiting && waiting->gameObject().activeSelf();
}

// Puts the free-gift look back and hides the collect button at once, so a second press during the
// pause before closing cannot pay again.
void DailyOffers::onCollectClick() {
    SoundManager::PlayNamed("ButtonSound");
    setShown(watchButton, true);
    setShown(freeGift, true);
    setShown(collectButton, false);
    setShown(insufficientCoins, false);
    setShown(congratstext, false);

    if (CollectionEffectMaker* maker = effectMaker.get()) {
        maker->StartCoroutine(maker->FireProjectileForPlayer(maker->startPos, maker->endPos));
    }

    if (UserStatsManager* home = SubScreenPopup::Part(&SubScreenPopup::homeHUD, "no home panel: the daily offer pays nothing")) {
        // A missing balance counts as 0. With 500 saved, the count-up runs from 500 to 1500;
        // addClamped keeps a huge balance from overflowing.
        const int start = Balance::saved().value_or(0);
        CountUpSteps steps;
        steps.label = home->playerCoins;
        steps.fallingSound = false;
        // Counted on the home panel, which stays shown under the table too, so
        // closing the offer early cannot cut the count-up short.
        home->StartCoroutine(PlayScaleAnimationOnCollection(start, platform::addClamped(start, dailyOffersAmount, "daily offer coins"), std::move(steps)));
    }
    StartCoroutine(claim());
}

platform::Routine DailyOffers::claim() {
    // Leaves the popup up for a second while the collect effect plays.
    co_await platform::WaitForSeconds{1.0f};
    closeScreen();
}

void DailyOffers::OpenScreen() { panel.open(*this, tweenParent.get()); }

void DailyOffers::closeScreen() {
    CloseSteps steps;
    // Resets the waiting text and watch button, so an offer closed while waiting does not reopen
    // that way.
    steps.beforeTweens = [this] {
        setShown(addWaitingText, false);
        setShown(watchButton, true);
    };
    panel.close(*this, tweenParent.get(), std::move(steps));
}

}  // namespace cardova
