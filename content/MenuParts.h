#pragma once
#include "content/HomeScreenContent.h"
#include "content/ServiceObjectsContent.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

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

// Links the home screen, the table and both HUD panels to each other and to the hub.
void linkHomeAndTable(MenuParts& menu);

}  // namespace cardova::content
