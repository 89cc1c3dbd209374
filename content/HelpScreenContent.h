#pragma once
#include <array>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace cardova {
class HelpAndRulesScreen;
}

namespace cardova::content {

struct MenuParts;

struct HelpScreenParts {
    platform::Ref<platform::GameObject> root;  // "HelpScreen", hidden until opened
    platform::Ref<HelpAndRulesScreen> help;
    std::array<platform::Ref<platform::GameObject>, 4> pages;  // "HelpPage1" .. "HelpPage4"
    platform::Ref<platform::Button> forward, backward, closeButton;
};

// Builds the help popup in the menu's popup layer: four pages of rules, the
// page dots and the arrows, and links it into the home screen's help button.
HelpScreenParts addHelpScreen(MenuParts& menu);

}  // namespace cardova::content
