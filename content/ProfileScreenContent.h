#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace cardova {
class PlayerProfile;
}

namespace cardova::content {

struct MenuParts;

struct ProfileScreenParts {
    platform::Ref<platform::GameObject> root;  // "ProfileScreen", hidden until opened
    platform::Ref<PlayerProfile> profile;
    platform::Ref<platform::Button> closeButton;
    platform::Ref<platform::Button> historyButton;  // the history content binds it
};

// Builds the profile popup in the menu's popup layer and links it into the
// hub, the home screen (its profile button) and the table (its HUD panel).
// Opening it is making root active.
ProfileScreenParts addProfileScreen(MenuParts& menu);

}  // namespace cardova::content
