#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The level-up popup. For now: opening it shows the popup and performs the
// level-up (level + 1, experience back to 0, both stored); a moment later the
// HUD panels and the profile show the new level. The reward and the badge
// animation come with the screen itself.
class LevelUpScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> tweenParent;

    void OpenScreen();
    void closeScreen();
    void UserLevelUp();
    int openCount() const { return opens_; }

private:
    platform::Routine updateUserXP();
    PopupPanel panel{popups::levelUp};
    int opens_ = 0;
};

}  // namespace cardova
