#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"

namespace cardova {

// Moves an image bar's fill toward a target at a fixed speed.
class ProgressBarNewScript : public platform::Component {
public:
    platform::Ref<platform::Image> ForgroundImage;
    float fillSpeed = 1.0f;

    // A newer target replaces the one still being filled towards, so the bar
    // always ends on the last target it was given.
    void updateFillAmount(float targetValue);
    platform::Routine fillProgressBar(float targetValue);

private:
    platform::RoutineId filling_ = 0;
};

}  // namespace cardova
