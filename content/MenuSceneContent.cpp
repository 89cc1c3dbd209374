#include "content/DailyOfferContent.h"
#include "content/ExitPopupContent.h"
#include "content/HelpScreenContent.h"
#include "content/HintPanelContent.h"
#include "content/HistoryScreenContent.h"
#include "content/HomeScreenContent.h"
#include "content/LeaderboardContent.h"
#include "content/LevelUpScreenContent.h"
#include "content/MenuParts.h"
#include "content/MissionsScreenContent.h"
#include "content/NoInternetContent.h"
#include "content/ProfileScreenContent.h"
#include "content/Scenes.h"
#include "content/ServiceObjectsContent.h"
#include "content/SettingsScreenContent.h"
#include "content/ShopContent.h"
#include "content/SocialContent.h"
#include "content/TableScreenContent.h"
#include "content/UpdatePopupContent.h"

namespace cardova::content {

// The menu scene: the services, the home screen, the table, and a popup layer
// above both with every popup screen. The table stays hidden until the play
// button shows it.
void buildMenuScene(platform::Scene&) {
    MenuParts menu;
    menu.services = buildServiceObjects();
    menu.home = buildHomeScreen();
    TableScreenParts table = buildTableScreen();
    addHintPanel(table);
    menu.tableRoot = table.root;
    menu.tableHud = table.hud.stats;
    menu.betting = table.betting;
    menu.popups = buildPopupLayer();
    linkHomeAndTable(menu);

    ProfileScreenParts profile = addProfileScreen(menu);
    addHistoryScreen(menu, table, profile);
    addLevelUpScreen(menu);
    addMissionsScreen(menu);
    addDailyOffer(menu);
    addSettingsScreen(menu);
    addHelpScreen(menu);
    addShop(menu);
    addSocialScreen(menu);
    linkLeaderboardButton(menu);
    addExitPopup(menu);
    addUpdatePopup(menu);
    addNoInternetPopup(menu);
}

}  // namespace cardova::content
