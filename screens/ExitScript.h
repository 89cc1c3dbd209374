#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The exit popup: quit the game or go back. Only a button opens it.
class ExitScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> tweenParent;

    void OpenScreen();
    void closeScreen();
    // Quits at once, without sound or animation.
    void onYesClick();
    void onCancelClick();

private:
    PopupPanel panel{popups::exitPopup};
};

}  // namespace cardova
