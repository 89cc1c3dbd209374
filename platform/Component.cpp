#include "platform/Component.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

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
    enabled_ = on;
    if (!owner_ || !owner_->isLive() || !owner_->activeInHierarchy() || !awoken_) return;
    if (on)
        Engine::get().componentEnabled(*this);
    else
        Engine::get().componentDisabled(*this);
}

RoutineId Component::StartCoroutine(Routine routine) { return Engine::get().scheduler().start(*this, std::move(routine)); }

void Component::StopCoroutine(RoutineId id) { Engine::get().scheduler().stop(id); }

void Component::StopAllCoroutines() { Engine::get().scheduler().stopAll(*this); }

}  // namespace platform
