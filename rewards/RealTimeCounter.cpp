/*
 * Shows a countdown that carries on from the previous run, using Timer for the time between runs
 * and frame time afterwards.
 */
#include "rewards/RealTimeCounter.h"

#include "platform/FloatText.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "rewards/Timer.h"

namespace cardova {

void RealTimeCounter::Start() {
    timer = kInterval;
    Timer* clock = Timer::instance.get();
    if (!clock) {
        platform::Log::error("Zarvik counter found no clock; counting the full interval");
    } else {
        // Must read the old moment before ResetClock overwrites it: one saved 120 seconds ago
        // leaves 180.
        timer = kInterval - clock->checkDate();
        ResetClock();
    }
    showTimer();
}

void RealTimeCounter::ResetClock() {
    Timer* clock = Timer::instance.get();
    if (!clock) return;
    clock->SaveDate();
    // Takes off only the instant since the save above.
    timer -= clock->checkDate();
}

void RealTimeCounter::Update() {
    timer -= platform::Time::deltaTime();
    showTimer();
}

void RealTimeCounter::showTimer() {
    platform::Text* label = timerLabel.get();
    if (!label) return;
    // The shortest text that reads back as the same float, as the platform writes numbers.
    label->text = platform::shortestText(timer);
}

}  // namespace cardova
