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
    platform::Ref<platform::Button> collectButton;  // "CollectButton"
    platform::Ref<platform::Button> closeButton;
};

// Builds the level-up popup in the menu's popup layer: the level badge, the
// popup's experience bar, the two rewards with their flying tokens, collect
// and close; links it into the hub. The tokens fly to the home panel's icons.
LevelUpScreenParts addLevelUpScreen(MenuParts& menu);

}  // namespace cardova::content
