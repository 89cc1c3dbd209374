#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace cardova {
class ExitScript;
}

namespace cardova::content {

struct MenuParts;

struct ExitPopupParts {
    platform::Ref<platform::GameObject> root;  // "ExitPopup", hidden until the quit button opens it
    platform::Ref<ExitScript> exit;
    platform::Ref<platform::Button> quitButton;    // "QuitButton" on the home screen
    platform::Ref<platform::Button> yesButton;     // "YesButton": quits
    platform::Ref<platform::Button> cancelButton;  // "CancelButton": closes
};

// Builds the exit popup in the menu's popup layer, its small quit button on
// the home screen, and links it into the hub.
ExitPopupParts addExitPopup(MenuParts& menu);

}  // namespace cardova::content
