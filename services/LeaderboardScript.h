#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"

namespace cardova {

// The games-service leaderboard of coin balances: every coin change reports
// the new balance, and the home screen's leaderboard button opens the board,
// or a short alert while the player is signed out.
class LeaderboardScript : public platform::Component {
public:
    static platform::Ref<LeaderboardScript> instance;

    platform::Ref<platform::Button> lbButton;
    int score = 0;

    void Awake() override;
    void OnDestroy() override;

    void UpdateLeaderboard();
    void openLeaderboard();

private:
    platform::Routine enableAfterAlert(float seconds);
};

}  // namespace cardova
