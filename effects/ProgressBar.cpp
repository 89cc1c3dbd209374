/*
 * Steps a slider over timed waits until it reaches targetProgress or the end of its range. Both
 * directions share that one target field.
 */
#include "effects/ProgressBar.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace cardova {

void ProgressBar::Awake() {
    if (!slider) slider = gameObject().getRef<platform::Slider>();
}

void ProgressBar::increamentProgress(float newProgress) {
    if (!slider) return;
    // The argument is an amount here: at 0.3, passing 0.2 aims for 0.5. The lowering call takes
    // 0.2 as the target itself.
    targetProgress = slider->value() + newProgress;
    StartCoroutine(raise());
}

void ProgressBar::decreamentProgress(float newProgress) {
    if (!slider) return;
    targetProgress = newProgress;
    StartCoroutine(lower());
}

platform::Routine ProgressBar::raise() {
    for (;;) {
        platform::Slider* s = slider.get();
        // The slider is fetched again after each wait, since it may have been destroyed meanwhile.
        if (!s || s->value() >= targetProgress || s->value() >= s->maxValue) co_return;
        s->setValue(s->value() + fillSpeed * platform::Time::deltaTime());
        co_await platform::WaitForSeconds{0.02f};
    }
}

platform::Routine ProgressBar::lower() {
    for (;;) {
        platform::Slider* s = slider.get();
        if (!s || s->value() <= targetProgress || s->value() <= s->minValue) co_return;
        s->setValue(s->value() - fillSpeed * platform::Time::deltaTime());
        platform::Log::info("progress target ", targetProgress, " value ", s->value());
        co_await platform::WaitForSeconds{0.2f};
    }
}

}  // namespace cardova
