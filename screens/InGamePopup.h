#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The no-internet popup. Its OK closes it and checks again, and the closing
// checks once more when it ends, so one press starts two checks.
class InGamePopup : public platform::Component {
public:
    platform::Ref<platform::GameObject> tweenParent;

    void OpenScreen();
    void closeScreen();
    void showInternetPopup();
    void onOkayClick();

private:
    PopupPanel panel{popups::noInternet};
};

}  // namespace cardova
