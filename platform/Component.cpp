/*
 * Carries out a component's requests by passing enable changes to the engine and timed work to its
 * scheduler. Sequences and repeated calls share that scheduler but are stopped separately.
 */
#include "platform/Component.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace platform {
namespace {
// Keeps to the schedule (delay, delay + interval, ...) rather than drifting by
// the frame each call lands on.
Routine invokeEvery(std::function<void()> fn, float delay, float interval, bool repeat) {
    double next = Time::time() + delay;
    co_await WaitForSeconds{delay};
    for (;;) {
        Engine::guard("a repeated call", fn);
        if (!repeat) co_return;
        double now = Time::time();
        // With delay 1 and interval 0.5, a first call landing at 1.02 is still followed by one due
        // at 1.5, so the wait is 0.48.
        next += interval;
        if (next < now) next = now;  // fell behind: catch up rather than burst
        co_await WaitForSeconds{static_cast<float>(next - now)};
    }
}
}  // namespace

Component::~Component() = default;

GameObject& Component::gameObject() const {
    if (!owner_) throw MissingReference("component is not attached to an object");
    return *owner_;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy() && !owner_->isDestroyed();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    // Set before the engine is told, so the hooks see the new state. Without a live, shown and
    // awoken owner only the flag changes.
    enabled_ = on;
    if (!owner_ || !owner_->isLive() || !owner_->activeInHierarchy() || !awoken_) return;
    if (on)
        Engine::get().componentEnabled(*this);
    else
        Engine::get().componentDisabled(*this);
}

RoutineId Component::StartCoroutine(Routine routine) { return Engine::get().scheduler().start(*this, std::move(routine)); }

void Component::StopCoroutine(RoutineId id) { Engine::get().scheduler().stop(id); }

void Component::StopAllCoroutines() { Engine::get().scheduler().stopSequences(*this); }

void Component::CancelInvoke() { Engine::get().scheduler().stopRepeated(*this); }

RoutineId Component::InvokeRepeating(std::function<void()> fn, float delay, float interval) {
    if (!fn) return 0;
    // The negated test also catches NaN. An interval of 0 then makes each wait zero seconds long.
    if (!(interval > 0)) {
        Log::error("InvokeRepeating needs an interval above 0 (got ", interval, "); calling once a frame");
        interval = 0;
    }
    // The final true marks this as a repeated call, which CancelInvoke ends and StopAllCoroutines
    // leaves running.
    return Engine::get().scheduler().start(*this, invokeEvery(std::move(fn), std::max(delay, 0.0f), interval, true), true);
}

RoutineId Component::Invoke(std::function<void()> fn, float delay) {
    if (!fn) return 0;
    return Engine::get().scheduler().start(*this, invokeEvery(std::move(fn), std::max(delay, 0.0f), 0, false), true);
}

}  // namespace platform
