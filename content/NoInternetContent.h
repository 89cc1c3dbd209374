#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace cardova {
class InGamePopup;
}

namespace cardova::content {

struct MenuParts;

struct NoInternetParts {
    platform::Ref<platform::GameObject> root;  // "NoInternetPopup", hidden until a check fails
    platform::Ref<InGamePopup> popup;
    platform::Ref<platform::Button> okButton;  // "OkButton": closes and checks again
};

// Builds the no-internet popup in the menu's popup layer and links it into the hub.
NoInternetParts addNoInternetPopup(MenuParts& menu);

}  // namespace cardova::content
