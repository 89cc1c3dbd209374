#include "screens/HomeScreen.h"

#include "platform/Tween.h"
#include "platform/prefs/PreferenceStore.h"
#include "player/GameGlobal.h"
#include "player/UserStatsManager.h"
#include "services/SoundManager.h"

namespace cardova {

namespace {
constexpr float kSlide = 0.3f;
}

void HomeScreen::slideColumns(float leftX, float rightX) {
    for (auto* button : {profile.get(), mission.get(), social.get()})
        if (button) platform::tween::moveAnchoredX(*button, leftX, kSlide);
    for (auto* button : {settings.get(), helpRules.get(), leaderboard.get(), Ad.get()})
        if (button) platform::tween::moveAnchoredX(*button, rightX, kSlide);
}

void HomeScreen::onPlayButtonClick() {
    SoundManager::PlayNamed("ButtonSound");
    StartCoroutine(LoadGamePLay());
}

void HomeScreen::onPlayerstatsClick() {
    SoundManager::PlayNamed("ButtonSound");
    if (auto* screen = playerProfileScreen.get()) screen->SetActive(true);
}

void HomeScreen::resetButtonsTween() { StartCoroutine(resetTween()); }

platform::Routine HomeScreen::LoadGamePLay() {
    slideColumns(-800.0f, 800.0f);
    co_await platform::WaitForSeconds{kSlide};
    if (platform::PlayerPrefs::HasKey(GameGlobal::PLAYERCOIN)) {
        if (auto* hud = gameHUD.get()) {
            hud->coins = platform::PlayerPrefs::GetInt(GameGlobal::PLAYERCOIN);
            hud->showCoins(hud->coins);
        }
    }
    if (auto* table = gamePlayScreen.get()) table->SetActive(true);
}

platform::Routine HomeScreen::resetTween() {
    slideColumns(-400.0f, 400.0f);
    co_await platform::WaitForSeconds{kSlide};
}

}  // namespace cardova
