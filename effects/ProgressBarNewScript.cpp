/*
 * Fills or drains an image bar frame by frame after a short delay, keeping one fill running at a
 * time.
 */
#include "effects/ProgressBarNewScript.h"

#include "platform/Log.h"
#include "platform/Time.h"

namespace cardova {

void ProgressBarNewScript::updateFillAmount(float targetValue) {
    if (filling_ != 0) StopCoroutine(filling_);
    filling_ = StartCoroutine(fillProgressBar(targetValue));
}

platform::Routine ProgressBarNewScript::fillProgressBar(float targetValue) {
    co_await platform::WaitForSeconds{0.1f};
    platform::Image* bar = ForgroundImage.get();
    if (!bar) {
        platform::Log::error("Zarvik progress bar without a foreground image");
        co_return;
    }
    // Written as a negation so that a NaN speed is caught along with zero and negative ones.
    if (!(fillSpeed > 0.0f)) {
        // A bar that cannot move would wait forever; show the target instead.
        platform::Log::error("Zarvik progress bar speed ", fillSpeed, " cannot move; set to its target");
        bar->setFillAmount(targetValue);
        co_return;
    }
    // The direction is fixed before the first step, so passing the target ends the loop instead of
    // turning the bar around.
    const bool down = bar->fillAmount() > targetValue;
    co_await platform::WaitForSeconds{0.0001f};
    for (;;) {
        bar = ForgroundImage.get();
        if (!bar) co_return;
        const float step = fillSpeed * platform::Time::deltaTime();
        bar->setFillAmount(bar->fillAmount() + (down ? -step : step));
        const float f = bar->fillAmount();
        // Reaching 0 or 1 also stops the loop, for targets the fill cannot pass.
        if (down ? (f < targetValue || f <= 0.0f) : (f > targetValue || f >= 1.0f)) co_return;
        co_await platform::NextFrame{};
    }
}

}  // namespace cardova
