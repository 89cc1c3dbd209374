#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace cardova {
class PopupScript;
}

namespace cardova::content {

struct MenuParts;

struct UpdatePopupParts {
    platform::Ref<platform::GameObject> root;  // "UpdatePopup", hidden until the hub finds a newer version
    platform::Ref<PopupScript> popup;
    platform::Ref<platform::Button> updateButton;  // "UpdateButton": opens the store page
    platform::Ref<platform::Button> laterButton;   // "LaterButton": closes
};

// Builds the update popup in the menu's popup layer and links it into the hub.
UpdatePopupParts addUpdatePopup(MenuParts& menu);

}  // namespace cardova::content
