#pragma once
#include "content/HomeScreenContent.h"
#include "content/ServiceObjectsContent.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "screens/SubScreenPopup.h"

namespace cardova {
class GamePlayScreen;
class UserStatsManager;
}  // namespace cardova

namespace cardova::content {

// What every screen's content file links itself into: the services with the
// screen hub, the home screen, the table's money side, and the layer the
// popups are built under (drawn above the home screen and the table).
struct MenuParts {
    ServiceObjects services;
    HomeScreenParts home;
    platform::Ref<platform::GameObject> tableRoot;
    platform::Ref<UserStatsManager> tableHud;
    platform::Ref<GamePlayScreen> betting;
    platform::Ref<platform::GameObject> popups;
};

// The full-screen layer for the popups; build it after the home screen and the table.
platform::Ref<platform::GameObject> buildPopupLayer();

// Links one screen into the hub (a menu built without one links nothing).
template <class T>
void linkIntoHub(const MenuParts& menu, platform::Ref<T> SubScreenPopup::*slot, const platform::Ref<T>& part) {
    if (SubScreenPopup* hub = menu.services.hub.get()) hub->*slot = part;
}

// Links the home screen, the table and both HUD panels to each other and to the hub.
void linkHomeAndTable(MenuParts& menu);

}  // namespace cardova::content
