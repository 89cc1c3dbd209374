/*
 * Reports the saved coin balance to the games-service leaderboard and opens the board on request.
 * UpdateLeaderboard reads the balance from the saved value itself, so a change has to be saved
 * before the call to be reported. openLeaderboard goes by the status GoogleLoginHelper keeps; when
 * the player is not signed in it slides in the home screen's alert and disables the button until a
 * coroutine enables it again.
 */
#include "services/LeaderboardScript.h"

#include "player/Balance.h"

#include <cstdint>

#include "platform/Clients.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "player/UserStatsManager.h"
#include "screens/HomeScreen.h"
#include "screens/PopupPanel.h"
#include "screens/SubScreenPopup.h"
#include "services/GoogleLoginHelper.h"
#include "services/SoundManager.h"

namespace cardova {

platform::Ref<LeaderboardScript> LeaderboardScript::instance;

void LeaderboardScript::Awake() {
    // A second instance stops here, so it is not marked to outlive its scene.
    if (!platform::takeInstance(instance, *this)) return;
    gameObject().markDontDestroyOnLoad();
}

void LeaderboardScript::OnDestroy() { platform::dropInstance(instance, *this); }

// Sent signed in or not; the board keeps each player's best.
void LeaderboardScript::UpdateLeaderboard() {
    // The panel is only a gate: nothing is read from it, but no score is sent without it.
    if (!SubScreenPopup::Part(&SubScreenPopup::homeHUD, "no home panel: no score to report")) return;
    // With no saved balance the score reported is 0.
    score = Balance::saved().value_or(0);
    platform::gamesService().reportScore(static_cast<std::int64_t>(score),
                                         platform::Engine::get().settings().leaderboardId, [](bool success) {
                                             if (success) platform::Log::info("Zarvik score reported");
                                         });
}

void LeaderboardScript::openLeaderboard() {
    SoundManager::PlayNamed("ButtonSound");
    // A missing helper is treated like a signed-out player.
    const GoogleLoginHelper* login = GoogleLoginHelper::instance.get();
    if (login && login->googleLoginStatus == GoogleLoginStatus::LOGEDIN) {
        platform::gamesService().showLeaderboardUI();
        return;
    }
    HomeScreen* home = SubScreenPopup::Part(&SubScreenPopup::homeScreen, "");
    platform::GameObject* label = home ? home->alertLabel.get() : nullptr;
    platform::GameObject* moved = home ? home->alertTween.get() : nullptr;
    // Tested before the button is disabled, so leaving here cannot strand it in the disabled
    // state.
    if (!label || !moved) {
        platform::Log::error("Zarvik no home alert to say the player is signed out");
        return;
    }
    slideAlert(*this, *label, *moved, popups::notSignedIn);
    // Disabled while the alert shows, so it cannot start twice.
    if (platform::Button* button = lbButton.get()) button->interactable = false;
    StartCoroutine(enableAfterAlert(popups::notSignedIn.hiddenAfter));
}

platform::Routine LeaderboardScript::enableAfterAlert(float seconds) {
    // The button is looked up only after the wait, because it may have gone in the meantime.
    co_await platform::WaitForSeconds{seconds};
    if (platform::Button* button = lbButton.get()) button->interactable = true;
}

}  // namespace cardova
