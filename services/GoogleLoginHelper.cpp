#include "services/GoogleLoginHelper.h"

#include "platform/Clients.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "screens/SubScreenPopup.h"
#include "services/SocialScript.h"

namespace cardova {

::platform::Ref<GoogleLoginHelper> GoogleLoginHelper::instance;
::platform::GamesService* GoogleLoginHelper::platform = nullptr;

namespace {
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
        if (GoogleLoginHelper* h = self.get()) h->googleLoginStatus = statusOf(success);
    });
}

void GoogleLoginHelper::LogIn() {
    ::platform::gamesService().authenticate([self = ref<GoogleLoginHelper>()](bool success) {
        GoogleLoginHelper* h = self.get();
        if (!h) return;
        h->googleLoginStatus = statusOf(success);
        tellSocialScreen();
    });
}

void GoogleLoginHelper::LogOut() {
    ::platform::gamesService().signOut();
    googleLoginStatus = GoogleLoginStatus::LOGEDOUT;
    tellSocialScreen();
}

void GoogleLoginHelper::tellSocialScreen() {
    SubScreenPopup* hub = SubScreenPopup::Instance().get();
    if (SocialScript* social = hub ? hub->socialScript.get() : nullptr) {
        social->GoogleLoginCallBack();
    } else {
        ::platform::Log::error("Zarvik no social screen to show the sign-in state");
    }
}

}  // namespace cardova
