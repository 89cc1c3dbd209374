#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

namespace cardova {

// Counts a 300-second interval down on a label, measured from the previous
// run's start: when it first runs it takes the seconds since the saved moment
// off 300, saves the present moment, then counts down by frame time without end.
class RealTimeCounter : public platform::Component {
public:
    static constexpr float kInterval = 300;

    float timer = 0;  // seconds left; negative once the interval has passed
    platform::Ref<platform::Text> timerLabel;

    void Start() override;
    void Update() override;

    // Saves the present moment and takes the seconds since it off the timer.
    void ResetClock();

private:
    void showTimer();
};

}  // namespace cardova
