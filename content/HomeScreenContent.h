#pragma once
#include "content/HudPanelContent.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace cardova {
class HomeScreen;
}

namespace cardova::content {

struct HomeScreenParts {
    platform::Ref<platform::GameObject> root;  // "HomeScreen"
    platform::Ref<HomeScreen> home;
    HudPanelParts hud;                         // the home HUD panel, "HomeHUD"
    platform::Ref<platform::Button> playButton;    // "PlayButton", bound to onPlayButtonClick
    platform::Ref<platform::Button> profileButton; // bound to onPlayerstatsClick
};

// Builds the home screen as a root object: the home HUD panel at the top, the
// two columns of menu buttons, the mission badge and the play button (places
// in LayoutMenu.h). linkHomeAndTable and each screen's content file set the
// home screen's references to the table and the screens.
HomeScreenParts buildHomeScreen();

}  // namespace cardova::content
