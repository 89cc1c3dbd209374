#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The missions screen: three repeating missions, each with a progress bar and
// a collect button that is on only when the mission is complete. Collecting
// pays the mission's coins and starts its count again from 0. Its refresh
// also lights the home screen's mission badge while a mission is complete.
class MissionsScreen : public platform::Component {
public:
    static constexpr std::array<int, 3> coinRewards{100, 200, 200};

    platform::Ref<platform::GameObject> missionT_1, mission_2, mission_3;
    std::vector<platform::Ref<platform::GameObject>> MissionsRects;
    platform::Ref<platform::GameObject> tweenParent;
    std::array<platform::Ref<platform::Image>, 3> missionSlider;  // each object also carries a ProgressBarNewScript
    std::array<platform::Ref<platform::Text>, 3> buttonText;
    std::array<platform::Ref<platform::Button>, 3> collectButtons;
    std::array<platform::Ref<platform::GameObject>, 3> coinRewardAnim;
    // Optional: "progress/goal" under each bar, the progress shown at most at the goal.
    std::array<platform::Ref<platform::Text>, 3> progressText;
    int start = 0;
    int final = 0;

    // Where each coin badge flies to and where it waits between flights (the scene's layout).
    struct RewardFlight {
        std::array<platform::Vec2, 3> to{};
        platform::Vec3 home;
        float seconds = 0;
    } rewardFlight;

    void OnEnable() override;
    // A coin badge still flying when the screen hides is put back: its count-up ends with the screen.
    void OnDisable() override;
    void OpenScreen();
    void closeScreen();
    void onContinueClick();

    void FillMissionData();
    void populateMissionScreen();
    void setButtonTextColor();

    void collectButtonClicked_1() { collect(1); }
    void collectButtonClicked_2() { collect(2); }
    void collectButtonClicked_3() { collect(3); }
    void onClaimResetMissions(int missionNumber);

    int refreshCount() const { return refreshes_; }

private:
    void collect(int missionNumber);
    platform::Routine PlayScaleAnimationOnCollection(int from, int to, int index);
    // Stops a badge's flight and puts it back, hidden, where it waits.
    void putBadgeBack(std::size_t index);

    // Each badge's two slides, stopped when it is put back, so the next flight starts from home.
    std::array<platform::TweenId, 6> flights_{};
    int refreshes_ = 0;
    PopupPanel panel{popups::missions};
};

}  // namespace cardova
