#include "rewards/RealTimeCounter.h"

#include <charconv>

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
        timer = kInterval - clock->checkDate();
        ResetClock();
    }
    showTimer();
}

void RealTimeCounter::ResetClock() {
    Timer* clock = Timer::instance.get();
    if (!clock) return;
    clock->SaveDate();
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
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, timer);
    if (ec == std::errc()) label->text.assign(buf, end);
}

}  // namespace cardova
