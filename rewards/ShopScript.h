#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The shop. For now only its popup: opening and closing.
class ShopScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> parentTween;

    void openScreen() { panel.open(*this, parentTween.get()); }
    void closeScreen() { panel.close(*this, parentTween.get()); }

private:
    PopupPanel panel{popups::shop};
};

}  // namespace cardova
