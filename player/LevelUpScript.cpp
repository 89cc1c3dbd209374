/*
 * Raises the player one level, shows the change in a popup and pays a reward on request. The level
 * is stored before anything is drawn, and the popup then animates from the values in GameGlobal.
 * Coins and experience are not written here but go out through MainApp's events. One stored key
 * links the steps: it is set with the level, checked to reopen the popup, and cleared by
 * collecting or closing.
 */
#include "player/LevelUpScript.h"

#include "effects/CollectionEffectMaker.h"
#include "effects/PlayScaleAnimationOnCollection.h"
#include "platform/ClampedInt.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/NumberText.h"
#include "player/GameGlobal.h"
#include "player/MainApp.h"
#include "player/RewardCollection.h"
#include "player/UserStatsManager.h"
#include "screens/PlayerProfile.h"
#include "screens/SubScreenPopup.h"
#include "services/SoundManager.h"

namespace cardova {

namespace PP = platform::PlayerPrefs;

const std::string LevelUpScript::PENDINGREWARD = "CARDOVA_LEVELUP_REWARD";

// The order matters: the popup shows playerLevel less one as the old level, so the level must
// already be raised.
void LevelUpScript::OpenScreen() {
    reachNextLevel();
    showLevelUp();
}

void LevelUpScript::reachNextLevel() {
    GameGlobal::playerLevel = GameGlobal::levelAfter(GameGlobal::playerLevel);
    PP::SetInt(GameGlobal::PLAYERLEVEL, GameGlobal::playerLevel);
    GameGlobal::playerCurrentXPValue = 0;
    PP::SetInt(GameGlobal::PLAYERXP, 0);
    PP::SetInt(PENDINGREWARD, GameGlobal::playerLevel);
}

void LevelUpScript::showLevelUp() {
    ++opens_;
    panel.open(*this, tweenParent.get());
    UserLevelUp();
}

// The level was raised earlier, so UserLevelUp is not started: it would replay the badge swap. The
// level is set directly and the bar is put at empty.
void LevelUpScript::offerPendingReward() {
    if (PP::GetInt(PENDINGREWARD) <= 0) return;
    ++opens_;
    panel.open(*this, tweenParent.get());
    // The HUD panels may not have loaded the level yet: the saved one is shown.
    if (auto* t = levelText.get()) setNumber(*t, PP::GetInt(GameGlobal::PLAYERLEVEL, 1));
    restartBar(progressbar, 0.0f, 0.0f);
}

void LevelUpScript::closeScreen() {
    // Closing forfeits a reward not collected.
    if (PP::GetInt(PENDINGREWARD) != 0) PP::SetInt(PENDINGREWARD, 0);
    CloseSteps steps;
    // Ready for the next level-up, whether or not this one was collected.
    steps.afterStart = [this] { setCollectable(collectButton, buttonText, true); };
    panel.close(*this, tweenParent.get(), std::move(steps));
}

void LevelUpScript::UserLevelUp() {
    // With playerLevel just raised to 5, the badge reads 4 until updateUserXP swaps it.
    if (auto* t = levelText.get()) setNumber(*t, GameGlobal::playerLevel - 1);
    StartCoroutine(updateUserXP());
}

platform::Routine LevelUpScript::updateUserXP() {
    co_await platform::WaitForSeconds{0.5f};
    platform::GameObject* badge = levelTween.get();
    // The old badge leaves hidden; its slide must not pull at the new one coming in.
    platform::TweenHandle out{0};
    if (badge) out = platform::tween::moveAnchoredX(*badge, badgeSlide.outX, badgeSlide.seconds);
    // The bar drains from full to empty, matching the experience that reachNextLevel set back to
    // 0.
    restartBar(progressbar, 1.0f, 0.0f);
    SoundManager::PlayNamed("MissionSound");
    if (badge) badge->SetActive(false);
    co_await platform::WaitForSeconds{0.1f};

    // The badge is looked up again because the object may have gone during the wait.
    if ((badge = levelTween.get())) {
        out.cancel();
        badge->SetActive(true);
        badge->setLocalPosition(badgeSlide.inFrom);
        platform::tween::moveAnchoredX(*badge, badgeSlide.restX, badgeSlide.seconds);
    }
    if (auto* t = levelText.get()) setNumber(*t, GameGlobal::playerLevel);
    showLevelOnPanels();
}

void LevelUpScript::OnDisable() { showLevelOnPanels(); }

void LevelUpScript::showLevelOnPanels() {
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
    // Repeated calls do no harm, as this just redraws current values; it runs both after the swap
    // and on hiding.
    const float ratio = static_cast<float>(GameGlobal::playerCurrentXPValue) /
                        static_cast<float>(GameGlobal::requiredXP(GameGlobal::playerLevel));
    for (auto panel : {&SubScreenPopup::gamePlayHUD, &SubScreenPopup::homeHUD}) {
        UserStatsManager* hud = SubScreenPopup::Part(panel, "");
        if (!hud) continue;
        if (auto* bar = hud->playerXPProgress.get()) bar->setFillAmount(ratio);
        hud->showLevel(GameGlobal::playerLevel);
    }
    if (auto* profile = SubScreenPopup::Part(&SubScreenPopup::playerProfile, "")) {
        if (auto* label = profile->playerLevel.get()) setNumber(*label, GameGlobal::playerLevel);
    }
}

void LevelUpScript::onCollectButtonClick() {
    // The button is the guard; a call past it (a shortcut, a script) must not pay twice.
    if (auto* b = collectButton.get(); b && !b->interactable) return;
    // Switched off before the coroutine starts, because payment comes after a short wait and a
    // second click in that gap must stop at the guard above.
    setCollectable(collectButton, buttonText, false);
    StartCoroutine(rewardAnimation());
}

platform::Routine LevelUpScript::rewardAnimation() {
    co_await platform::WaitForSeconds{0.01f};
    nextFillAmount = 0.0f;
    if (auto* coins = coinEffectMaker.get()) coins->PlayCollectionEffect();
    if (auto* xp = xpEffectMaker.get()) xp->PlayCollectionEffect();
    updateUserCurrentCoin();
    updateuserCurrentXP();
    PP::SetInt(PENDINGREWARD, 0);  // committed with the reward's coins and experience
    SoundManager::PlayNamed("MissionSound");
    co_await platform::WaitForSeconds{0.5f};

    // The bar fills to the gift's share of the current level's requirement: a gift of 50 against
    // 200 would stop at 0.25.
    nextFillAmount = static_cast<float>(GameGlobal::XpGivenToUserOnLevelUp) /
                     static_cast<float>(GameGlobal::requiredXP(GameGlobal::playerLevel));
    restartBar(progressbar, 0.0f, nextFillAmount);
}

void LevelUpScript::updateUserCurrentCoin() {
    // The balance is read from the store, not from GameGlobal. A stored 950 gives a count-up from
    // 950 to 1150.
    start = PP::GetInt(GameGlobal::PLAYERCOIN);
    final = platform::addClamped(start, coinReward, GameGlobal::PLAYERCOIN);
    // Its first step stores the reward through the coin event.
    StartCoroutine(PlayScaleAnimationOnCollection(start, final));
}

void LevelUpScript::updateuserCurrentXP() {
    if (MainApp* app = MainApp::instance.get()) {
        app->FirePlayerXPUpdateEvent(GameGlobal::XpGivenToUserOnLevelUp);
    } else {
        platform::Log::error("Zarvik no MainApp: the level-up experience is lost");
    }
}

platform::Routine LevelUpScript::PlayScaleAnimationOnCollection(int from, int to) {
    // The cardova:: prefix is required: without it the name finds this two-argument member instead
    // of the free function.
    return cardova::PlayScaleAnimationOnCollection(from, to, homeCoinCountUp(0.4f));
}

}  // namespace cardova
