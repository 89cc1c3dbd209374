#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace cardova {
class PlayerProfile;
}

namespace cardova::content {

struct ProfileScreenParts {
    platform::Ref<platform::GameObject> root;  // "ProfileScreen", hidden until opened
    platform::Ref<PlayerProfile> profile;
    platform::Ref<platform::Button> closeButton;
};

// Builds the profile popup under `parent` (a full-screen layer; draw it above
// the home screen and the table). Opening it is making root active.
ProfileScreenParts buildProfileScreen(platform::GameObject& parent);

}  // namespace cardova::content
