/*
 * Joins the home screen's leaderboard button to the leaderboard service both ways: clicks go to
 * the service, and the service gets a ref to the button.
 */
#include "content/LeaderboardContent.h"

#include "content/MenuParts.h"
#include "platform/ui/Button.h"
#include "screens/HomeScreen.h"
#include "services/LeaderboardScript.h"

namespace cardova::content {

void linkLeaderboardButton(MenuParts& menu) {
    HomeScreen* home = menu.home.home.get();
    platform::GameObject* obj = home ? home->leaderboard.get() : nullptr;
    platform::Button* button = obj ? obj->get<platform::Button>() : nullptr;
    // A missing home screen, object or Button ends it here with nothing bound.
    if (!button) return;
    platform::bindClick(*button, menu.services.leaderboard, &LeaderboardScript::openLeaderboard);
    if (LeaderboardScript* board = menu.services.leaderboard.get()) board->lbButton = button->ref<platform::Button>();
}

}  // namespace cardova::content
