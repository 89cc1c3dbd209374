#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

namespace cardova {

class UserStatsManager;

// The home screen: its first run (banner, music, missions), the menu buttons
// that each open one screen, the play button that slides the menu away and
// shows the table, and the slide back when the table is left. A button whose
// screen the scene does not hold only clicks.
class HomeScreen : public platform::Component {
public:
    platform::Ref<platform::GameObject> gamePlayScreen;
    platform::Ref<platform::GameObject> settingScreen;
    platform::Ref<platform::GameObject> helpAndRulesScreen;
    platform::Ref<UserStatsManager> gameHUD;
    platform::Ref<platform::GameObject> playerProfileScreen;
    platform::Ref<platform::GameObject> missionScreen;
    platform::Ref<platform::GameObject> missionAlert;
    platform::Ref<platform::GameObject> profile, mission, social;
    platform::Ref<platform::GameObject> settings, helpRules, leaderboard, Ad;
    // The leaderboard's not-signed-in alert: alertLabel is shown and hidden, alertTween slides.
    platform::Ref<platform::GameObject> alertLabel;
    platform::Ref<platform::GameObject> alertTween;
    platform::Ref<platform::Text> alertText;
    // Where the two button columns rest and where they slide to while the table shows.
    struct ColumnSlide {
        float leftX = 0, rightX = 0, leftOutX = 0, rightOutX = 0;
        float seconds = 0;
    } columns;

    void Start() override;

    void onPlayButtonClick();
    void onSettingButtonClick();
    void onHeplAndRulesScreenClick();
    void onPlayerstatsClick();
    void onMissionClick();
    void onAdClick();
    void onSocialClick();
    void onShopScreenClick();
    void resetButtonsTween();

    platform::Routine LoadGamePLay();
    platform::Routine resetTween();

private:
    void slideColumns(float leftX, float rightX);
    void show(const platform::Ref<platform::GameObject>& screen);
    platform::Subscription settingsIn_;
};

}  // namespace cardova
