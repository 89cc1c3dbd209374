#include "player/LevelUpScript.h"

#include "effects/CollectionEffectMaker.h"
#include "effects/PlayScaleAnimationOnCollection.h"
#include "effects/ProgressBarNewScript.h"
#include "platform/ClampedInt.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/NumberText.h"
#include "player/GameGlobal.h"
#include "player/MainApp.h"
#include "player/UserStatsManager.h"
#include "screens/PlayerProfile.h"
#include "screens/SubScreenPopup.h"
#include "services/SoundManager.h"

namespace cardova {

namespace PP = platform::PlayerPrefs;

namespace {
const platform::Color kWhite{255, 255, 255, 255};

void setCollectable(const platform::Ref<platform::Button>& button, const platform::Ref<platform::Text>& text,
                    bool on) {
    if (auto* t = text.get()) t->color = on ? kWhite : GameGlobal::voilet;
    if (auto* b = button.get()) b->interactable = on;
}
}  // namespace

void LevelUpScript::OpenScreen() {
    ++opens_;
    panel.open(*this, tweenParent.get());
    UserLevelUp();
}

void LevelUpScript::closeScreen() {
    CloseSteps steps;
    // Ready for the next level-up, whether or not this one was collected.
    steps.afterStart = [this] { setCollectable(collectButton, buttonText, true); };
    panel.close(*this, tweenParent.get(), std::move(steps));
}

void LevelUpScript::UserLevelUp() {
    GameGlobal::playerLevel = GameGlobal::levelAfter(GameGlobal::playerLevel);
    PP::SetInt(GameGlobal::PLAYERLEVEL, GameGlobal::playerLevel);
    if (auto* t = levelText.get()) setNumber(*t, GameGlobal::playerLevel - 1);
    GameGlobal::playerCurrentXPValue = 0;
    PP::SetInt(GameGlobal::PLAYERXP, 0);
    StartCoroutine(updateUserXP());
}

void LevelUpScript::restartBar(float from, float to) {
    platform::Image* img = progressbar.get();
    if (!img) return;
    ProgressBarNewScript* bar = img->gameObject().get<ProgressBarNewScript>();
    if (!bar) return;
    if (auto* fg = bar->ForgroundImage.get()) fg->setFillAmount(from);
    bar->StartCoroutine(bar->fillProgressBar(to));
}

platform::Routine LevelUpScript::updateUserXP() {
    co_await platform::WaitForSeconds{0.5f};
    platform::GameObject* badge = levelTween.get();
    // The old badge leaves hidden; its slide must not pull at the new one coming in.
    platform::TweenHandle out{0};
    if (badge) out = platform::tween::moveAnchoredX(*badge, badgeSlide.outX, badgeSlide.seconds);
    restartBar(1.0f, 0.0f);
    SoundManager::PlayNamed("MissionSound");
    if (badge) badge->SetActive(false);
    co_await platform::WaitForSeconds{0.1f};

    if ((badge = levelTween.get())) {
        out.cancel();
        badge->SetActive(true);
        badge->setLocalPosition(badgeSlide.inFrom);
        platform::tween::moveAnchoredX(*badge, badgeSlide.restX, badgeSlide.seconds);
    }
    if (auto* t = levelText.get()) setNumber(*t, GameGlobal::playerLevel);
    SubScreenPopup* hub = SubScreenPopup::Instance().get();
    if (!hub) co_return;
    const float ratio = static_cast<float>(GameGlobal::playerCurrentXPValue) /
                        static_cast<float>(GameGlobal::requiredXP(GameGlobal::playerLevel));
    for (UserStatsManager* hud : {hub->gamePlayHUD.get(), hub->homeHUD.get()}) {
        if (!hud) continue;
        if (auto* bar = hud->playerXPProgress.get()) bar->setFillAmount(ratio);
        hud->showLevel(GameGlobal::playerLevel);
    }
    if (auto* profile = hub->playerProfile.get()) {
        if (auto* label = profile->playerLevel.get()) setNumber(*label, GameGlobal::playerLevel);
    }
}

void LevelUpScript::onCollectButtonClick() {
    // The button is the guard; a call past it (a shortcut, a script) must not pay twice.
    if (auto* b = collectButton.get(); b && !b->interactable) return;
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
    SoundManager::PlayNamed("MissionSound");
    co_await platform::WaitForSeconds{0.5f};

    nextFillAmount = static_cast<float>(GameGlobal::XpGivenToUserOnLevelUp) /
                     static_cast<float>(GameGlobal::requiredXP(GameGlobal::playerLevel));
    restartBar(0.0f, nextFillAmount);
}

void LevelUpScript::updateUserCurrentCoin() {
    start = PP::GetInt(GameGlobal::PLAYERCOIN);
    final = platform::addClamped(start, coinReward, GameGlobal::PLAYERCOIN);
    StartCoroutine(PlayScaleAnimationOnCollection(start, final));
    // The count-up's first step stored the same balance through the coin event.
    PP::SetInt(GameGlobal::PLAYERCOIN, final);
}

void LevelUpScript::updateuserCurrentXP() {
    if (MainApp* app = MainApp::instance.get()) {
        app->FirePlayerXPUpdateEvent(GameGlobal::XpGivenToUserOnLevelUp);
    } else {
        platform::Log::error("Zarvik no MainApp: the level-up experience is lost");
    }
}

platform::Routine LevelUpScript::PlayScaleAnimationOnCollection(int from, int to) {
    CountUpSteps steps;
    SubScreenPopup* hub = SubScreenPopup::Instance().get();
    platform::Ref<UserStatsManager> home = hub ? hub->homeHUD : platform::Ref<UserStatsManager>{};
    if (UserStatsManager* h = home.get()) steps.label = h->playerCoins;
    steps.extraWait = 0.4f;
    steps.fallingSound = false;
    steps.atEnd = [home](int last) {
        if (UserStatsManager* h = home.get()) h->coins = last;
    };
    return cardova::PlayScaleAnimationOnCollection(from, to, std::move(steps));
}

}  // namespace cardova
