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
class GoogleLoginHelper;
class NetworkManager;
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
    platform::Ref<GoogleLoginHelper> login;
    platform::Ref<NetworkManager> network;
    platform::Ref<SubScreenPopup> hub;
};

// Call from a scene builder. Creates the root objects "GameGlobal", "MainApp",
// "SoundManager", "LeaderboardScript", "AdManager", "RemoteSettingsHelper",
// "GoogleLoginHelper", "NetworkManager" and "SubScreenPopup" (which holds the
// network manager). Each screen's content file links itself into the hub.
// After the splash its RemoteSettingsHelper, which survives, keeps the place
// and this one removes itself; a menu scene loaded on its own keeps this one.
ServiceObjects buildServiceObjects();

// The named sounds of the game, one source each; the clip is the sound's name.
std::vector<Sound> gameSounds();

}  // namespace cardova::content
