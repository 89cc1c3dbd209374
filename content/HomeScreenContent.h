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
// two columns of menu buttons (left at x -400, right at x 400), the mission
// badge and the play button. The caller sets home->gamePlayScreen,
// home->gameHUD, home->playerProfileScreen and home->missionScreen (and the
// settings and help screens when they come) once those exist.
HomeScreenParts buildHomeScreen();

}  // namespace cardova::content
