#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Vec.h"

namespace platform {

class GameObject;

enum class Ease { OutQuad, Linear, InQuad, InOutQuad, OutCubic, OutBack };

enum class TweenProperty { AnchoredX, AnchoredY, LocalX, ScaleX, ScaleY, ScaleZ, Scale };

using TweenId = std::uint64_t;

// Moves one property of a scene object from its value at the start to a target.
// Hiding the object does not stop it; destroying the object does.
class TweenManager {
public:
    TweenManager() { tweens_.reserve(64); }
    TweenId start(GameObject& target, TweenProperty prop, Vec3 to, float duration);
    void setEase(TweenId id, Ease ease);
    void setOnComplete(TweenId id, std::function<void()> fn);
    void cancel(TweenId id);
    void advance(float dt);
    std::size_t running() const { return tweens_.size(); }

private:
    struct Tween {
        std::weak_ptr<GameObject> target;
        TweenProperty prop;
        Vec3 from, to;
        float duration, elapsed;
        Ease ease;
        TweenId id;
        bool cancelled;
        std::function<void()> onComplete;
    };
    Tween* find(TweenId id);
    static void apply(GameObject& obj, const Tween& t, float progress);

    std::vector<Tween> tweens_;
    TweenId nextId_ = 1;
};

// Handle returned by the tween helpers, for the optional settings.
class TweenHandle {
public:
    explicit TweenHandle(TweenId id) : id_(id) {}
    TweenHandle& setEase(Ease e);
    TweenHandle& setOnComplete(std::function<void()> fn);
    void cancel();
    TweenId id() const { return id_; }

private:
    TweenId id_;
};

// The tween helpers game code calls, all over a duration in seconds.
namespace tween {
TweenHandle moveAnchoredX(GameObject& obj, float to, float seconds);
TweenHandle moveAnchoredY(GameObject& obj, float to, float seconds);
TweenHandle moveLocalX(GameObject& obj, float to, float seconds);
TweenHandle scaleX(GameObject& obj, float to, float seconds);
TweenHandle scaleY(GameObject& obj, float to, float seconds);
TweenHandle scaleZ(GameObject& obj, float to, float seconds);
TweenHandle scale(GameObject& obj, Vec3 to, float seconds);
}  // namespace tween

float applyEase(Ease ease, float t, float from, float to);

}  // namespace platform
