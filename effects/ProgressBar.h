#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Slider.h"

namespace cardova {

// Moves a slider up by an amount or down to a value.
class ProgressBar : public platform::Component {
public:
    platform::Ref<platform::Slider> slider;
    float fillSpeed = 0.5f;
    float targetProgress = 0.0f;

    void Awake() override;
    void increamentProgress(float newProgress);
    void decreamentProgress(float newProgress);

private:
    platform::Routine raise();
    platform::Routine lower();
};

}  // namespace cardova
