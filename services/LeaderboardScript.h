#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace cardova {

// The games-service leaderboard. For now: UpdateLeaderboard takes the home
// panel's coins as the score and keeps the last one reported.
class LeaderboardScript : public platform::Component {
public:
    static platform::Ref<LeaderboardScript> instance;

    void Awake() override;
    void OnDestroy() override;
    void UpdateLeaderboard();

    int lastScore() const { return lastScore_; }
    int reportCount() const { return reports_; }

private:
    int lastScore_ = 0;
    int reports_ = 0;
};

}  // namespace cardova
