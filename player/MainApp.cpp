/*
 * Passes on changes to the player record and counts statistics and missions. Coin and experience
 * changes are only raised as events, so a subscribed handler has to store them. Statistics and
 * mission counts take a direct path: a static call reads the stored number, adds one, writes it
 * back and then refreshes the screen that shows it. The Handle methods go the other way, saving
 * the GameGlobal values over stored ones.
 */
#include "player/MainApp.h"

#include "platform/ClampedInt.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "platform/prefs/PreferenceStore.h"
#include "player/GameGlobal.h"
#include "player/MissionsScreen.h"
#include "screens/HomeScreen.h"
#include "screens/PlayerProfile.h"
#include "screens/SubScreenPopup.h"
#include "services/AdManager.h"
#include "services/RemoteSettingsHelper.h"

namespace cardova {

using platform::PlayerPrefs::GetInt;
using platform::PlayerPrefs::HasKey;
using platform::PlayerPrefs::SetInt;

platform::Ref<MainApp> MainApp::instance;
MainApp::UpdateUserProfileEvent MainApp::updatePlayerScreenEvent;
MainApp::UpdateUserCoinEvent MainApp::updatePlayerCoins;
MainApp::UpdateUserXPEvent MainApp::updatePlayerXP;

void MainApp::Awake() {
    // Only the object that takes the instance slot is kept across scene loads; a later duplicate
    // leaves here unmarked.
    if (!platform::takeInstance(instance, *this)) return;
    gameObject().markDontDestroyOnLoad();
}

void MainApp::OnDestroy() {
    platform::dropInstance(instance, *this);
}

void MainApp::FireUpdatePlayerScreenEvent() {
    if (!updatePlayerScreenEvent.empty()) updatePlayerScreenEvent.raise();
}

// The argument is a change, not a new balance. With no handler the change is dropped, hence the
// warning; the profile event above carries no amount and is skipped silently.
void MainApp::FirePlayerCoinUpdateEvent(int data) {
    if (updatePlayerCoins.empty()) {
        platform::Log::warning("Zarvik coin change ", data, " has no handler and is not stored");
        return;
    }
    updatePlayerCoins.raise(data);
}

void MainApp::FirePlayerXPUpdateEvent(int data) {
    if (updatePlayerXP.empty()) {
        platform::Log::warning("Zarvik experience gain ", data, " has no handler and is not stored");
        return;
    }
    updatePlayerXP.raise(data);
}

void MainApp::fireCoins(int change) {
    if (MainApp* app = instance.get()) {
        app->FirePlayerCoinUpdateEvent(change);
    } else {
        platform::Log::error("Zarvik no MainApp: coin change ", change, " is lost");
    }
}

namespace {

// Pointers rather than references, so that counterFor can assign a whole new value to its out
// parameter.
struct Counter {
    const std::string* key;
    int* value;
};

// A result without a counter of its own, such as LOST, returns false and leaves out untouched.
bool counterFor(ProfileDataType result, Counter& out) {
    switch (result) {
        case ProfileDataType::WIN: out = {&GameGlobal::MATCHESWON, &GameGlobal::matchesWon}; return true;
        case ProfileDataType::PUSH: out = {&GameGlobal::MATCHESPUSH, &GameGlobal::matechesPush}; return true;
        case ProfileDataType::BLACKJACK:
            out = {&GameGlobal::MATCHESBLACKJACK, &GameGlobal::matchesBlackjack};
            return true;
        case ProfileDataType::MATCHPLAYED:
            out = {&GameGlobal::TOTALMATCHESPLAYED, &GameGlobal::matchesPlayed};
            return true;
        default: return false;
    }
}

struct Mission {
    const std::string* key;
    int* progress;
    const int* goal;
};

// The enum counts from 0 but the record's missions from 1, so WIN, value 0, belongs to MISSION_1.
// The goal is const because reports only compare against it.
bool missionFor(MissionType type, Mission& out) {
    switch (type) {
        case MissionType::WIN: out = {&GameGlobal::MISSION_1, &GameGlobal::mission_1, &GameGlobal::mission_Reqrd_1}; return true;
        case MissionType::BLACKJACK:
            out = {&GameGlobal::MISSION_2, &GameGlobal::mission_2, &GameGlobal::mission_Reqrd_2};
            return true;
        case MissionType::WINWITH17PLUS:
            out = {&GameGlobal::MISSION_3, &GameGlobal::mission_3, &GameGlobal::mission_Reqrd_3};
            return true;
        default: return false;
    }
}

}  // namespace

// The steps depend on their order: startUp comes first because a counter without a key is not
// counted, and the screen is filled after the write so that it shows the new number. Without a
// profile screen, counters whose keys exist are still raised.
void MainApp::UpdatePlayerProfileData(ProfileDataType result) {
    PlayerProfile* profile =
        SubScreenPopup::Part(&SubScreenPopup::playerProfile, "no profile screen: statistics keys are not created");
    if (profile) profile->startUp();

    Counter counter{};
    if (counterFor(result, counter) && HasKey(*counter.key)) {
        *counter.value = platform::addClamped(GetInt(*counter.key), 1, *counter.key);
        SetInt(*counter.key, *counter.value);
    }

    if (profile) profile->populateProfileScreen();

    const std::string& played = GameGlobal::TOTALMATCHESPLAYED;
    if (HasKey(played)) {
        const int v = GetInt(played);
        // The hand count must be above 100 and a multiple of 20, so 100 itself does not qualify
        // and the first match is 120, then 140. The settings are asked last, once the count fits.
        if (v > 100 && v % 20 == 0 && RemoteSettingsHelper::adsEnabled()) {
            if (AdManager* ads = AdManager::instance.get()) {
                ads->showFullscreenAd();
            } else {
                platform::Log::error("Zarvik no AdManager for the full-screen advert at hand ", v);
            }
        }
    }
}

void MainApp::updateMissionData(MissionType type) {
    Mission mission{};
    if (missionFor(type, mission)) {
        *mission.progress = platform::addClamped(GetInt(*mission.key), 1, *mission.key);
        SetInt(*mission.key, *mission.progress);
        // The comparison also holds past the goal: with a goal of 10, the 10th and the 11th report
        // both light the badge. The goal is the in-memory one, which FillMissionData loads from
        // the store.
        if (*mission.progress >= *mission.goal) {
            HomeScreen* home = SubScreenPopup::Part(&SubScreenPopup::homeScreen, "");
            if (home && home->missionAlert) {
                home->missionAlert->SetActive(true);
            } else {
                platform::Log::error("Zarvik no home mission badge to show");
            }
        }
    }
    // Refreshed after the write above, since FillMissionData reads the count back from the store.
    if (MissionsScreen* missions = SubScreenPopup::Part(&SubScreenPopup::missionScreen, "no missions screen to refresh"))
        missions->FillMissionData();
}

// This and the two methods below overwrite an existing key from memory, so GameGlobal must be
// current before the call. An absent key is left absent.
void MainApp::HandleUserName() {
    if (HasKey(GameGlobal::PLAYERNAME)) platform::PlayerPrefs::SetString(GameGlobal::PLAYERNAME, GameGlobal::playerName);
}

void MainApp::HandleUserCoin() {
    if (HasKey(GameGlobal::PLAYERCOIN)) SetInt(GameGlobal::PLAYERCOIN, GameGlobal::playerCoins);
}

void MainApp::HandleUserLevel() {
    if (HasKey(GameGlobal::PLAYERLEVEL)) SetInt(GameGlobal::PLAYERLEVEL, GameGlobal::playerLevel);
}

}  // namespace cardova
