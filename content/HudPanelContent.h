#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace cardova {
class UserStatsManager;
}

namespace cardova::content {

// One HUD panel as it sits on a screen: the strip, its UserStatsManager and
// the points the coin and experience tokens fly to.
struct HudPanelParts {
    platform::Ref<platform::GameObject> root;
    platform::Ref<UserStatsManager> stats;
    platform::Ref<platform::Button> button;       // the whole strip; the table binds it to onPlayerHUDClick
    platform::Ref<platform::GameObject> coinIcon;  // end point of coin tokens
    platform::Ref<platform::GameObject> xpIcon;    // end point of experience tokens
};

// Builds a 1040 x 170 strip named `name` under `parent`, centred at `pos`:
// name and level on the left, coins on the right, the experience bar below.
// Usual places: the top of the screen, (0, 840) on the home screen and the table.
HudPanelParts buildHudPanel(platform::GameObject& parent, const std::string& name, platform::Vec2 pos);

}  // namespace cardova::content
