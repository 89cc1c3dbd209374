#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace cardova {
class MissionsScreen;
}

namespace cardova::content {

struct MenuParts;

struct MissionsScreenParts {
    platform::Ref<platform::GameObject> root;  // "MissionsScreen", hidden until opened
    platform::Ref<MissionsScreen> missions;
    platform::Ref<platform::Button> closeButton;
};

// Builds the missions popup in the menu's popup layer and links it into the
// hub and the home screen (its missions button). Opening it is making root active.
MissionsScreenParts addMissionsScreen(MenuParts& menu);

}  // namespace cardova::content
