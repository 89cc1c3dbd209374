#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace cardova {
class SocialScript;
class NativeAndroidTextSharing;
class ShareVia;
}  // namespace cardova

namespace cardova::content {

struct MenuParts;

struct SocialParts {
    platform::Ref<platform::GameObject> root;  // "SocialScreen", hidden until opened
    platform::Ref<SocialScript> social;
    platform::Ref<NativeAndroidTextSharing> sharing;  // bound to the invite button
    platform::Ref<ShareVia> shareVia;                 // built, bound to nothing
    platform::Ref<platform::Button> inviteButton;     // "InviteButton"
    platform::Ref<platform::Button> googleButton;     // "GoogleButton"
    platform::Ref<platform::Button> closeButton;
};

// Builds the social screen in the menu's popup layer: rate, feedback, the two
// policy pages, the invitation and the games-service sign-in; links it into
// the hub.
SocialParts addSocialScreen(MenuParts& menu);

}  // namespace cardova::content
