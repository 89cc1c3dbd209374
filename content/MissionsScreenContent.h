#pragma once
#include <array>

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
    std::array<platform::Ref<platform::Button>, 3> collectButtons;  // "CollectMission1" .. "CollectMission3"
    platform::Ref<platform::Button> continueButton;                 // "ContinueButton"
};

// Builds the missions popup in the menu's popup layer, three rows of
// description, bar, reward and collect button, and links it into the hub and
// the home screen (its missions button). Opening it is making root active.
MissionsScreenParts addMissionsScreen(MenuParts& menu);

}  // namespace cardova::content
