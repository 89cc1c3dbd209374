#include "services/LeaderboardScript.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "player/UserStatsManager.h"
#include "screens/SubScreenPopup.h"

namespace cardova {

platform::Ref<LeaderboardScript> LeaderboardScript::instance;

void LeaderboardScript::Awake() {
    if (!platform::takeInstance(instance, *this)) return;
    gameObject().markDontDestroyOnLoad();
}

void LeaderboardScript::OnDestroy() {
    platform::dropInstance(instance, *this);
}

void LeaderboardScript::UpdateLeaderboard() {
    SubScreenPopup* hub = SubScreenPopup::Instance().get();
    UserStatsManager* home = hub ? hub->homeHUD.get() : nullptr;
    if (!home) {
        platform::Log::warning("Zarvik no home panel: no score to report");
        return;
    }
    lastScore_ = home->coins;
    ++reports_;
}

}  // namespace cardova
