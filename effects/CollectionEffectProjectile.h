#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec.h"
#include "platform/ui/Text.h"

namespace cardova {

// Our world is the canvas: positions and arc heights are in its pixels. The
// growth counts the arc in world units of this many pixels, so a token at the
// top of a one-unit arc is three times its size.
inline constexpr float kCanvasPixelsPerWorldUnit = 100.0f;

// One flying token: hops from a start to an end point along a sideways arc.
class CollectionEffectProjectile : public platform::Component {
public:
    float hopHeight = 0.0f;
    float travelTime = 2.0f;
    bool isLeftCurve = false;
    float startScaleValue = 1.0f;
    float scaleIncreaseFactor = 2.0f;
    platform::Vec3 startPosition{};
    bool isFired = false;
    platform::Ref<platform::GameObject> targetPosition;
    float startHeightOffset = 0.0f;
    float endHeightOffset = 0.0f;
    float waitTime = 0.0f;
    platform::Ref<platform::Text> effectCountValue;
    float distance = 0.0f;
    float timer = 0.0f;
    float height = 0.0f;
    float dist = 0.0f;
    float randomHopHeight = 0.0f;
    platform::Vec3 nextPos{};

    float Fire(platform::GameObject& start, platform::GameObject& end);
    void SetMembers(platform::GameObject& _start, platform::GameObject& _end);
    platform::Routine Hop(platform::Vec3 dest, float time);

private:
    platform::RoutineId flight_ = 0;
};

}  // namespace cardova
