#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The missions screen. For now its popup and its refresh: the refresh creates
// the mission keys with their defaults, loads them into the record, and
// lights the home screen's mission badge when a mission is complete.
class MissionsScreen : public platform::Component {
public:
    platform::Ref<platform::GameObject> tweenParent;

    void OnEnable() override;
    void OpenScreen();
    void closeScreen();
    void FillMissionData();
    int refreshCount() const { return refreshes_; }

private:
    int refreshes_ = 0;
    PopupPanel panel{popups::missions};
};

}  // namespace cardova
