/*
 * Signs the player in to and out of the games service and keeps the outcome in googleLoginStatus.
 * Start and LogIn both hand authenticate a callback that stores the result and, on success, sends
 * the saved player name. LogIn and LogOut also tell the social screen, and they store the status
 * first because the screen reads it back from the live helper.
 */
#include "services/GoogleLoginHelper.h"

#include "platform/Clients.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "platform/prefs/PreferenceStore.h"
#include "player/GameGlobal.h"
#include "screens/SubScreenPopup.h"
#include "services/SocialScript.h"

namespace cardova {

::platform::Ref<GoogleLoginHelper> GoogleLoginHelper::instance;
::platform::GamesService* GoogleLoginHelper::platform = nullptr;

namespace PP = ::platform::PlayerPrefs;

namespace {
// Shared by both sign-in callbacks, so a failure is logged the same way whether it came from the
// first run or from the button.
GoogleLoginStatus statusOf(bool success) {
    if (!success) ::platform::Log::error("Zarvik games-service sign-in failed");
    return success ? GoogleLoginStatus::LOGEDIN : GoogleLoginStatus::LOGEDOUT;
}
}  // namespace

void GoogleLoginHelper::Awake() { ::platform::takeInstance(instance, *this); }

void GoogleLoginHelper::OnDestroy() { ::platform::dropInstance(instance, *this); }

void GoogleLoginHelper::Start() {
    ::platform::GamesService& service = ::platform::gamesService();
    if (!platform) {
        service.initialize(::platform::GamesServiceConfig{});
        service.setDebugLogging(true);
        service.activate();
    }
    // The social screen is not told: it reads the state when next shown.
    service.authenticate([self = ref<GoogleLoginHelper>()](bool success) {
        // The callback holds a Ref instead of this: if the component is gone when the answer
        // comes, the result is dropped.
        GoogleLoginHelper* h = self.get();
        if (!h) return;
        h->googleLoginStatus = statusOf(success);
        if (success) namePlayer();
    });
}

void GoogleLoginHelper::LogIn() {
    ::platform::gamesService().authenticate([self = ref<GoogleLoginHelper>()](bool success) {
        GoogleLoginHelper* h = self.get();
        if (!h) return;
        h->googleLoginStatus = statusOf(success);
        if (success) namePlayer();
        tellSocialScreen();
    });
}

void GoogleLoginHelper::LogOut() {
    ::platform::gamesService().signOut();
    googleLoginStatus = GoogleLoginStatus::LOGEDOUT;
    tellSocialScreen();
}

void GoogleLoginHelper::namePlayer() {
    // Without a saved name nothing is sent, so the service keeps the name it has.
    if (PP::HasKey(GameGlobal::PLAYERNAME)) ::platform::gamesService().setPlayerName(PP::GetString(GameGlobal::PLAYERNAME));
}

void GoogleLoginHelper::tellSocialScreen() {
    if (SocialScript* social = SubScreenPopup::Part(&SubScreenPopup::socialScript, "no social screen to show the sign-in state"))
        social->GoogleLoginCallBack();
}

}  // namespace cardova
