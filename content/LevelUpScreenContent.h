#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace cardova {
class LevelUpScript;
}

namespace cardova::content {

struct MenuParts;

struct LevelUpScreenParts {
    platform::Ref<platform::GameObject> root;  // "LevelUpScreen", hidden until a level is reached
    platform::Ref<LevelUpScript> levelUp;
    platform::Ref<platform::Button> closeButton;
};

// Builds the level-up popup in the menu's popup layer and links it into the hub.
LevelUpScreenParts addLevelUpScreen(MenuParts& menu);

}  // namespace cardova::content
