#pragma once
#include "effects/PlayScaleAnimationOnCollection.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace cardova {

class ProgressBarNewScript;

// What the popups that pay a reward share: the collect button's two looks,
// their progress bars and the count-up of the home panel's coins.

// On: white text and pressable; off: violet text and not pressable.
void setCollectable(const platform::Ref<platform::Button>& button, const platform::Ref<platform::Text>& text, bool on);

// The animator on the bar's own object, or nullptr.
ProgressBarNewScript* barAnimator(const platform::Ref<platform::Image>& bar);
// Sets the bar's fill to `from`, then animates it to `to`.
void restartBar(const platform::Ref<platform::Image>& bar, float from, float to);

// A count-up on the home panel's coin label; no falling sound.
CountUpSteps homeCoinCountUp(float extraWait);

}  // namespace cardova
