/*
 * Moves a token frame by frame along a straight line, adding a sideways sine arc and a matching
 * growth in size. Fire records the end points and starts Hop, which hides the token when the
 * flight is over.
 */
#include "effects/CollectionEffectProjectile.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "platform/Time.h"

namespace cardova {

namespace {
constexpr float kPi = 3.1415927f;

// Never passes the target: from 0 towards 10, a maxDistance of 4 gives 4 and 12 gives 10.
platform::Vec3 moveTowards(platform::Vec3 from, platform::Vec3 to, float maxDistance) {
    const platform::Vec3 d = to - from;
    const float len = platform::distance(from, to);
    if (len <= maxDistance || len == 0.0f) return to;
    return from + d * (maxDistance / len);
}
}  // namespace

void CollectionEffectProjectile::SetMembers(platform::GameObject& _start, platform::GameObject& _end) {
    startPosition = _start.position();
    targetPosition = _end.ref();
    distance = platform::distance(startPosition, _end.position());
}

float CollectionEffectProjectile::Fire(platform::GameObject& start, platform::GameObject& end) {
    SetMembers(start, end);
    isFired = true;
    // A relaunch replaces the flight still under way, so one token never
    // follows two paths at once.
    if (flight_ != 0) StopCoroutine(flight_);
    // Hop waits at least once before it clears flight_, so the id stored here cannot overwrite
    // that 0.
    flight_ = StartCoroutine(Hop(end.position(), travelTime));
    return travelTime;
}

platform::Routine CollectionEffectProjectile::Hop(platform::Vec3 dest, float time) {
    timer = 0.0f;
    height = 0.0f;
    dist = 0.0f;
    nextPos = platform::Vec3::zero();
    randomHopHeight = platform::Random::Range(hopHeight * 0.5f, hopHeight);
    const float span = time > 0.0f ? time : 1e-6f;
    while (timer <= 1.0f) {
        timer += platform::Time::deltaTime() / span;
        // The last pass takes timer beyond 1, where the sine turns negative; the floor of 0 keeps
        // the arc from swinging to the other side.
        height = std::max(0.0f, std::sin(kPi * timer) * randomHopHeight);
        dist = timer * distance;
        const platform::Vec3 base =
            moveTowards(startPosition - platform::Vec3{startHeightOffset, 0.0f, 0.0f}, dest, dist);
        const platform::Vec3 side{isLeftCurve ? height : -height, 0.0f, 0.0f};
        nextPos = base + side;
        gameObject().setPosition(nextPos);
        // With scale 1 and factor 2, a height of 50 pixels gives 1 + 0.5 * 2 = 2.
        const float s = startScaleValue + startScaleValue * (height / kCanvasPixelsPerWorldUnit) * scaleIncreaseFactor;
        gameObject().setLocalScale({s, s, s});
        co_await platform::NextFrame{};
    }
    co_await platform::NextFrame{};
    flight_ = 0;
    gameObject().SetActive(false);
}

}  // namespace cardova
