#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The social screen. For now only its popup: opening and closing.
class SocialScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> tweenParent;

    void OpenScreen() { panel.open(*this, tweenParent.get()); }
    void closeScreen() { panel.close(*this, tweenParent.get()); }

private:
    PopupPanel panel{popups::social};
};

}  // namespace cardova
