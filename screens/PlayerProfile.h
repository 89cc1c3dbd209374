#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The profile screen: name, level, coins, the match statistics and the win
// percentage. Its start-up step also creates the four statistics keys; the
// statistics report runs that step and the refresh around every change.
class PlayerProfile : public platform::Component {
public:
    platform::Ref<platform::Text> playerName;
    platform::Ref<platform::Text> playerLevel;
    platform::Ref<platform::Text> playerCoins;
    platform::Ref<platform::Text> matchesPlayed;
    platform::Ref<platform::Text> matchesWon;
    platform::Ref<platform::Text> MatchesPushed;
    platform::Ref<platform::Text> MatchesBalckjeacked;
    platform::Ref<platform::Text> winRatio;
    platform::Ref<platform::GameObject> tweenParent;

    void OnEnable() override;
    void Start() override;

    // The start-up step (the engine runs it when the screen first runs).
    void startUp();
    void populateProfileScreen();
    void OpenScreen();
    void closeScreen();

private:
    void showNameCoinsLevel();
    PopupPanel panel{popups::profile};
};

}  // namespace cardova
