#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace cardova {

// A settings switch whose picture follows its caption: lit with the knob to
// the right while the caption reads anything but `offText`, dark with the knob
// to the left when it reads `offText`. The caption stays the switch's state.
class SwitchLook : public platform::Component {
public:
    platform::Ref<platform::Text> caption;
    platform::Ref<platform::Image> picture;
    std::string offText = "OFF";
    std::string onSprite, offSprite;
    // How far the caption stands off the centre, away from the knob.
    float captionShift = 0;

    void Start() override;
    // Only follows what a press in this frame changed; the loop may sleep.
    void Update() override;

private:
    void show();
};

}  // namespace cardova
