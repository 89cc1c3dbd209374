#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace cardova {
class GameGlobal;
class MainApp;
class SoundManager;
struct Sound;
class SubScreenPopup;
class LeaderboardScript;
class AdManager;
class RemoteSettingsHelper;
class DailyOffers;
class LevelUpScript;
class MissionsScreen;
class UserStatsManager;
class PlayerProfile;
class HomeScreen;
}  // namespace cardova

namespace cardova::content {

// The process-wide services, each on its own root object (so each can survive
// a change of scene), and the screen hub.
struct ServiceObjects {
    platform::Ref<GameGlobal> gameGlobal;
    platform::Ref<MainApp> mainApp;
    platform::Ref<SoundManager> soundManager;
    platform::Ref<LeaderboardScript> leaderboard;
    platform::Ref<AdManager> adManager;
    platform::Ref<RemoteSettingsHelper> remoteSettings;
    platform::Ref<SubScreenPopup> hub;
};

// Call from a scene builder. Creates the root objects "GameGlobal", "MainApp",
// "SoundManager", "LeaderboardScript", "AdManager", "RemoteSettingsHelper" and
// "SubScreenPopup". Then set the hub's screens with linkScreenHub.
ServiceObjects buildServiceObjects();

// The named sounds of the game, one source each; the clip is the sound's name.
std::vector<Sound> gameSounds();

// The popups later features complete, built hidden under `parent` (a
// full-screen layer above the table): the daily offer with its two forms, the
// level-up popup and the missions screen.
struct LaterScreens {
    platform::Ref<DailyOffers> dailyOffers;
    platform::Ref<LevelUpScript> levelUp;
    platform::Ref<MissionsScreen> missions;
};
LaterScreens buildLaterScreens(platform::GameObject& parent);

// What the hub needs from the rest of the scene. Linking also gives the home
// screen its missions screen when it has none.
struct HubLinks {
    platform::Ref<UserStatsManager> homeHUD;
    platform::Ref<UserStatsManager> gamePlayHUD;
    platform::Ref<PlayerProfile> playerProfile;
    platform::Ref<HomeScreen> homeScreen;
};
void linkScreenHub(SubScreenPopup& hub, const HubLinks& links, const LaterScreens& later);

}  // namespace cardova::content
