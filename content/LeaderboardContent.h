#pragma once

namespace cardova::content {

struct MenuParts;

// Binds the home screen's leaderboard button to the leaderboard service,
// which disables it while its signed-out alert shows.
void linkLeaderboardButton(MenuParts& menu);

}  // namespace cardova::content
