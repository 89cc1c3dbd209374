#include "betting/GamePlayScreen.h"
#include "content/HomeScreenContent.h"
#include "content/Layout.h"
#include "content/ProfileScreenContent.h"
#include "content/Scenes.h"
#include "content/ServiceObjectsContent.h"
#include "content/TableScreenContent.h"
#include "content/UiBits.h"
#include "screens/HomeScreen.h"
#include "screens/SubScreenPopup.h"

namespace cardova::content {

// The menu scene: the services, the home screen, the table, and a popup layer
// above both. The table stays hidden until the play button shows it.
void buildMenuScene(platform::Scene&) {
    ServiceObjects services = buildServiceObjects();
    HomeScreenParts home = buildHomeScreen();
    TableScreenParts table = buildTableScreen();

    platform::GameObject& popups = platform::GameObject::create("Popups");
    popups.setSize(layout::canvas);
    ProfileScreenParts profile = buildProfileScreen(popups);
    LaterScreens later = buildLaterScreens(popups);

    home.home->gamePlayScreen = table.root;
    home.home->gameHUD = table.hud.stats;
    home.home->playerProfileScreen = profile.root;
    table.betting->homeHud = home.hud.stats;
    table.betting->homeScreen = home.root;
    table.betting->playerProfileRef = profile.profile;

    if (SubScreenPopup* hub = services.hub.get())
        linkScreenHub(*hub, {home.hud.stats, table.hud.stats, profile.profile, home.home}, later);
}

}  // namespace cardova::content
