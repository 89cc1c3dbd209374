/*
 * Animates positions and scales of scene objects over time. The helpers at the end create a tween
 * through the engine's manager and hand back a handle that carries only its id, so later settings
 * look the tween up again. Each advance adds the frame's time to the tweens present when it began,
 * writes the eased value to the object and calls the completion function at the end. Finished and
 * cancelled tweens are only flagged during the pass and erased after it, because completion
 * functions may start or cancel tweens.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <tweeny/easing.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

float applyEase(Ease ease, float t, float from, float to) {
    using tweeny::easing;
    switch (ease) {
        case Ease::OutQuad: return easing::quadraticOut.run(t, from, to);
        case Ease::Linear: return easing::linear.run(t, from, to);
        case Ease::InQuad: return easing::quadraticIn.run(t, from, to);
        case Ease::InOutQuad: return easing::quadraticInOut.run(t, from, to);
        case Ease::OutCubic: return easing::cubicOut.run(t, from, to);
        case Ease::OutBack: return easing::backOut.run(t, from, to);
    }
    // Reached only by a value outside the enum; the property then jumps straight to its target.
    return to;
}

namespace {
// A single-axis value is packed into x whichever axis it comes from, and apply() unpacks it the
// same way; only Scale uses all three components.
Vec3 readProperty(const GameObject& obj, TweenProperty prop) {
    Vec3 p = obj.localPosition();
    Vec3 s = obj.localScale();
    switch (prop) {
        case TweenProperty::AnchoredX:
        case TweenProperty::LocalX: return {p.x, 0, 0};
        case TweenProperty::AnchoredY: return {p.y, 0, 0};
        case TweenProperty::ScaleX: return {s.x, 0, 0};
        case TweenProperty::ScaleY: return {s.y, 0, 0};
        case TweenProperty::ScaleZ: return {s.z, 0, 0};
        case TweenProperty::Scale: return s;
    }
    return {};
}
}  // namespace

TweenId TweenManager::start(GameObject& target, TweenProperty prop, Vec3 to, float duration) {
    TweenId id = nextId_++;
    // The starting value is read here, not at the first advance. A negative duration becomes 0,
    // which completes on the next advance. The weak pointer leaves the object's lifetime to its
    // owners.
    tweens_.push_back(Tween{target.weak_from_this(), prop, readProperty(target, prop), to,
                            std::max(duration, 0.0f), 0.0f, Ease::OutQuad, id, false, {}});
    return id;
}

TweenManager::Tween* TweenManager::find(TweenId id) {
    // The pointer is good only until tweens_ grows or is swept. An id whose tween has been erased
    // gives null, which makes the setters and cancel() do nothing.
    for (auto& t : tweens_)
        if (t.id == id) return &t;
    return nullptr;
}

void TweenManager::setEase(TweenId id, Ease ease) {
    if (Tween* t = find(id)) t->ease = ease;
}

void TweenManager::setOnComplete(TweenId id, std::function<void()> fn) {
    if (Tween* t = find(id)) t->onComplete = std::move(fn);
}

void TweenManager::cancel(TweenId id) {
    // Flagged, not erased, so a completion function can cancel any tween without shifting the
    // indices advance() is using. The completion function of a cancelled tween is not called.
    if (Tween* t = find(id)) t->cancelled = true;
}

void TweenManager::apply(GameObject& obj, const Tween& t, float progress) {
    // At the end the target is used as it is, so no rounding in the curve is left in the final
    // value.
    auto ease = [&](float a, float b) { return progress >= 1.0f ? b : applyEase(t.ease, progress, a, b); };
    Vec3 p = obj.localPosition();
    Vec3 s = obj.localScale();
    switch (t.prop) {
        case TweenProperty::AnchoredX:
        case TweenProperty::LocalX: p.x = ease(t.from.x, t.to.x); break;
        case TweenProperty::AnchoredY: p.y = ease(t.from.x, t.to.x); break;
        case TweenProperty::ScaleX: s.x = ease(t.from.x, t.to.x); break;
        case TweenProperty::ScaleY: s.y = ease(t.from.x, t.to.x); break;
        case TweenProperty::ScaleZ: s.z = ease(t.from.x, t.to.x); break;
        case TweenProperty::Scale: s = {ease(t.from.x, t.to.x), ease(t.from.y, t.to.y), ease(t.from.z, t.to.z)}; break;
    }
    // Position and scale were read just above and only the tweened part changed, so tweens on
    // different axes of one object combine. Two on the same property both write, and the later in
    // the list wins.
    obj.setLocalPosition(p);
    obj.setLocalScale(s);
}

void TweenManager::advance(float dt) {
    // Tweens added by completion functions lie beyond n and get their first step on the next
    // advance.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween& t = tweens_[i];
        if (t.cancelled) continue;
        auto obj = t.target.lock();
        if (!obj || obj->isDestroyed()) {
            // A tween whose object is gone ends without calling its completion function.
            t.cancelled = true;
            continue;
        }
        t.elapsed += dt;
        // The slack lets a fixed step land exactly on the end (30 steps of 1/60 make 0.5 s).
        float progress = t.elapsed + 1e-6f >= t.duration ? 1.0f : t.elapsed / t.duration;
        apply(*obj, t, progress);
        if (progress >= 1.0f) {
            t.cancelled = true;
            if (t.onComplete) {
                // Moved into a local because a tween started by the function may reallocate
                // tweens_, which would move the stored function while it runs. For the same reason
                // t is not touched after the call.
                auto fn = std::move(tweens_[i].onComplete);
                Engine::guard("tween completion", fn);  // may start tweens: tweens_ can grow
            }
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.cancelled; }),
                  tweens_.end());
}

TweenHandle& TweenHandle::setEase(Ease e) {
    Engine::get().tweens().setEase(id_, e);
    return *this;
}
TweenHandle& TweenHandle::setOnComplete(std::function<void()> fn) {
    Engine::get().tweens().setOnComplete(id_, std::move(fn));
    return *this;
}
void TweenHandle::cancel() { Engine::get().tweens().cancel(id_); }

namespace tween {
namespace {
TweenHandle run(GameObject& obj, TweenProperty prop, Vec3 to, float seconds) {
    // The tween has not moved yet when the handle is returned, so an ease set on it at once
    // applies from the first step.
    return TweenHandle(Engine::get().tweens().start(obj, prop, to, seconds));
}
}  // namespace
TweenHandle moveAnchoredX(GameObject& o, float to, float s) { return run(o, TweenProperty::AnchoredX, {to, 0, 0}, s); }
TweenHandle moveAnchoredY(GameObject& o, float to, float s) { return run(o, TweenProperty::AnchoredY, {to, 0, 0}, s); }
TweenHandle moveLocalX(GameObject& o, float to, float s) { return run(o, TweenProperty::LocalX, {to, 0, 0}, s); }
TweenHandle scaleX(GameObject& o, float to, float s) { return run(o, TweenProperty::ScaleX, {to, 0, 0}, s); }
TweenHandle scaleY(GameObject& o, float to, float s) { return run(o, TweenProperty::ScaleY, {to, 0, 0}, s); }
TweenHandle scaleZ(GameObject& o, float to, float s) { return run(o, TweenProperty::ScaleZ, {to, 0, 0}, s); }
TweenHandle scale(GameObject& o, Vec3 to, float s) { return run(o, TweenProperty::Scale, to, s); }
}  // namespace tween

}  // namespace platform
