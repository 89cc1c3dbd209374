#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The no-internet popup. Its OK button closes it and asks for a new
// connectivity check at once, and again once the popup is hidden.
class InGamePopup : public platform::Component {
public:
    platform::Ref<platform::GameObject> tweenParent;

    // Raised for each check the popup asks for; the connectivity check
    // subscribes to it with itself as the owner.
    platform::Event<> checkConnectionWanted;

    void showInternetPopup();
    void OpenScreen();
    void closeScreen();
    void onOkayClick();

private:
    void checkConnection();
    PopupPanel panel{popups::noInternet};
};

}  // namespace cardova
