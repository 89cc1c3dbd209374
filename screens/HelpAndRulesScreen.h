#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The rules on four pages, one at a time, with forward and backward buttons
// and a row of page dots. Every showing starts again at page 1.
class HelpAndRulesScreen : public platform::Component {
public:
    static constexpr int kPages = 4;

    platform::Ref<platform::GameObject> dot1, dot2, dot3, dot4;  // each page's own objects
    platform::Ref<platform::GameObject> greenDot1, greenDot2, greenDot3, greenDot4;  // the current page's dot
    platform::Ref<platform::GameObject> tweenParent;
    int dotCount = 1;

    void Start() override;
    void OnEnable() override;

    void onForwardClick();
    void onBackwardClick();
    // Shows page `dot` (1 to 4) with its dot, hides the other three.
    void UI_CurrentDot(int dot);
    void OpenScreen();
    void closeScreen();

private:
    PopupPanel panel{popups::helpAndRules};
};

}  // namespace cardova
