/*
 * Runs the social screen: its popup, its link buttons and the games-service sign-in button.
 * GoogleLoginHelper owns the sign-in state; showLoginHelperStatus copies it into googleStatus and
 * the label, and onGoogleClick reads the label to choose between signing in and out. A click does
 * not redraw the label itself: the helper calls GoogleLoginCallBack when it has a new status, and
 * the label follows then.
 */
#include "services/SocialScript.h"

#include "platform/Application.h"
#include "platform/Clients.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "services/GoogleLoginHelper.h"
#include "services/SoundManager.h"

namespace cardova {

namespace {
constexpr const char* kConnected = "CONNECTED";
constexpr const char* kDisconnected = "DISCONNECTED";

const platform::DeploymentSettings& deployment() { return platform::Engine::get().settings(); }

// A label set here shows one of two words: any status other than CONNECTED, an empty one included,
// appears as DISCONNECTED. onGoogleClick compares the label with the same constant, so the wording
// may change only through the constants. A missing label is skipped.
void setStatus(const platform::Ref<platform::Text>& label, const std::string& status) {
    if (auto* l = label.get()) l->text = status == kConnected ? kConnected : kDisconnected;
}
}  // namespace

// Each showing asks the client; the first run then overrides it with the
// helper's status (and so does every sign-in result).
void SocialScript::OnEnable() {
    googleStatus = platform::gamesService().isAuthenticated() ? kConnected : kDisconnected;
    changeGoogleButtonStatus(googleStatus);
}

void SocialScript::Start() { showLoginHelperStatus(); }

void SocialScript::showLoginHelperStatus() {
    const GoogleLoginHelper* login = GoogleLoginHelper::instance.get();
    // With no live helper the player is shown as disconnected.
    const bool signedIn = login && login->googleLoginStatus == GoogleLoginStatus::LOGEDIN;
    googleStatus = signedIn ? kConnected : kDisconnected;
    changeGoogleButtonStatus(googleStatus);
}

void SocialScript::OpenScreen() { panel.open(*this, tweenParent.get()); }

void SocialScript::closeScreen() { panel.close(*this, tweenParent.get()); }

void SocialScript::onRateusClick() {
    SoundManager::PlayNamed("ButtonSound");
    platform::Application::OpenURL(deployment().storeLink);
    platform::Application::OpenURL(deployment().storeWebLink);
}

// Exactly as the mail programs expect it: no encoding of the address.
void SocialScript::onFeedBackClick() {
    SoundManager::PlayNamed("ButtonSound");
    platform::Application::OpenURL("mailto:" + kReceiverEmailAddress + "?subject=" + "Feedback");
}

void SocialScript::onPrivacyPolicyClick() {
    SoundManager::PlayNamed("ButtonSound");
    platform::Application::OpenURL(deployment().privacyPolicyUrl);
}

void SocialScript::onTermsAndCondiotionClick() {
    SoundManager::PlayNamed("ButtonSound");
    platform::Application::OpenURL(deployment().termsUrl);
}

// The share itself comes from the share component bound to the same button.
void SocialScript::onInviteClick() { SoundManager::PlayNamed("ButtonSound"); }

void SocialScript::onGoogleClick() {
    SoundManager::PlayNamed("ButtonSound");
    GoogleLoginHelper* login = GoogleLoginHelper::instance.get();
    if (!login) {
        platform::Log::error("Zarvik no sign-in helper for the Google button");
        return;
    }
    const platform::Text* label = googleText.get();
    // The text on the label decides, not googleLoginStatus, so a click reverses the state the
    // player sees.
    if (label && label->text == kDisconnected) {
        login->LogIn();
    } else {
        login->LogOut();
    }
}

// Relies on the helper having stored its new status before the call, since the status is not
// passed but read back from the live instance.
void SocialScript::GoogleLoginCallBack() { showLoginHelperStatus(); }

void SocialScript::changeGoogleButtonStatus(const std::string& status) { setStatus(googleText, status); }

void SocialScript::changeFBButtonStatus(const std::string& status) { setStatus(fbButtonText, status); }

}  // namespace cardova
