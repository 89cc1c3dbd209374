/*
 * Makes the popup layer and passes the home screen, the betting screen and the hub the refs they
 * hold to one another.
 */
#include "content/MenuParts.h"

#include "betting/GamePlayScreen.h"
#include "content/Layout.h"
#include "screens/HomeScreen.h"
#include "screens/SubScreenPopup.h"

namespace cardova::content {

platform::Ref<platform::GameObject> buildPopupLayer() {
    platform::GameObject& popups = platform::GameObject::create("Popups");
    popups.setSize(layout::canvas);
    return popups.ref();
}

// Refs are read from `menu` as it stands, so the table's fields must be filled in before this
// call.
void linkHomeAndTable(MenuParts& menu) {
    // Each receiver is checked by itself, so a missing one costs only its own links.
    if (HomeScreen* home = menu.home.home.get()) {
        home->gamePlayScreen = menu.tableRoot;
        home->gameHUD = menu.tableHud;
    }
    if (GamePlayScreen* betting = menu.betting.get()) {
        betting->homeHud = menu.home.hud.stats;
        betting->homeScreen = menu.home.root;
    }
    if (SubScreenPopup* hub = menu.services.hub.get()) {
        hub->homeHUD = menu.home.hud.stats;
        hub->gamePlayHUD = menu.tableHud;
        hub->homeScreen = menu.home.home;
    }
}

}  // namespace cardova::content
