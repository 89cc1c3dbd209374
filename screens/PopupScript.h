#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The update popup: the screen hub opens it when a newer version is out; its
// button opens the game's store page, first in the store app, then on the web.
class PopupScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> parentTween;

    void openScreen();
    // Closes in silence.
    void closeScreen();
    // Opens both store links of the deployment settings; the popup stays open.
    void UpdateNow();

private:
    PopupPanel panel{popups::update};
};

}  // namespace cardova
