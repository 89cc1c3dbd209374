/*
 * Runs the menu: the buttons open other screens, and the two button columns slide out of the way
 * of the table and back. Screens held by a Ref are just switched on, while those reached through
 * SubScreenPopup are asked to open themselves. Start plays the music and fills the missions
 * without waiting for the remote settings; only the banner depends on them.
 */
#include "screens/HomeScreen.h"

#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/prefs/PreferenceStore.h"
#include "player/GameGlobal.h"
#include "player/LevelUpScript.h"
#include "player/MissionsScreen.h"
#include "player/UserStatsManager.h"
#include "rewards/DailyOffers.h"
#include "rewards/ShopScript.h"
#include "screens/SubScreenPopup.h"
#include "services/AdManager.h"
#include "services/RemoteSettingsHelper.h"
#include "services/SocialScript.h"
#include "services/SoundManager.h"

namespace cardova {

// Starts the tweens and returns at once, so a caller that needs the columns in place has to wait
// columns.seconds itself. A button that is not set is skipped and the others still move.
void HomeScreen::slideColumns(float leftX, float rightX) {
    for (auto* button : {profile.get(), mission.get(), social.get()})
        if (button) platform::tween::moveAnchoredX(*button, leftX, columns.seconds);
    for (auto* button : {settings.get(), helpRules.get(), leaderboard.get(), Ad.get()})
        if (button) platform::tween::moveAnchoredX(*button, rightX, columns.seconds);
}

void HomeScreen::Start() {
    // Once the remote settings are in (at once after the splash).
    settingsIn_ = RemoteSettingsHelper::whenLoaded(*this, [](HomeScreen&) {
        // The ad manager is looked up here, when the settings arrive, and not when Start runs.
        if (!RemoteSettingsHelper::adsEnabled()) return;
        if (AdManager* ads = AdManager::instance.get()) ads->RequestBanner();
    });
    namespace PP = platform::PlayerPrefs;
    // A player who has never chosen counts as music on; a stored value other than 1 keeps it
    // silent.
    if (!PP::HasKey(GameGlobal::MUSIC) || PP::GetInt(GameGlobal::MUSIC) == 1) SoundManager::PlayNamed("GameMusic");
    if (MissionsScreen* missions = SubScreenPopup::Part(&SubScreenPopup::missionScreen, "home screen found no missions screen to load"))
        missions->FillMissionData();
    // A reward a kill left between its level-up and COLLECT is offered again.
    if (LevelUpScript* levelUp = SubScreenPopup::Part(&SubScreenPopup::levelupScreen, "")) levelUp->offerPendingReward();
}

// Making the object active is enough for screens that open their panel from OnEnable, as the
// profile and the rules do.
void HomeScreen::show(const platform::Ref<platform::GameObject>& screen) {
    SoundManager::PlayNamed("ButtonSound");
    if (auto* s = screen.get()) s->SetActive(true);
}

void HomeScreen::onSettingButtonClick() { show(settingScreen); }
void HomeScreen::onHeplAndRulesScreenClick() { show(helpAndRulesScreen); }
void HomeScreen::onMissionClick() { show(missionScreen); }

void HomeScreen::onAdClick() {
    SoundManager::PlayNamed("ButtonSound");
    if (DailyOffers* offers = SubScreenPopup::Part(&SubScreenPopup::dailyOffers, "")) offers->onAdClick(false);
}

void HomeScreen::onSocialClick() {
    SoundManager::PlayNamed("ButtonSound");
    if (SocialScript* social = SubScreenPopup::Part(&SubScreenPopup::socialScript, "")) social->OpenScreen();
}

void HomeScreen::onShopScreenClick() {
    SoundManager::PlayNamed("ButtonSound");
    if (ShopScript* shop = SubScreenPopup::Part(&SubScreenPopup::shopScript, "")) shop->openScreen();
}

void HomeScreen::onPlayButtonClick() {
    SoundManager::PlayNamed("ButtonSound");
    StartCoroutine(LoadGamePLay());
}

void HomeScreen::onPlayerstatsClick() { show(playerProfileScreen); }

void HomeScreen::resetButtonsTween() { StartCoroutine(resetTween()); }

platform::Routine HomeScreen::LoadGamePLay() {
    slideColumns(columns.leftOutX, columns.rightOutX);
    // Lasts as long as the slide, so the table turns active only after the columns have had their
    // time to leave.
    co_await platform::WaitForSeconds{columns.seconds};
    if (auto* table = gamePlayScreen.get()) table->SetActive(true);
}

platform::Routine HomeScreen::resetTween() {
    slideColumns(columns.leftX, columns.rightX);
    co_await platform::WaitForSeconds{columns.seconds};
}

}  // namespace cardova
