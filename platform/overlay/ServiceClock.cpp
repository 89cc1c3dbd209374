/*
 * Finds the clock on a live persistent root, or makes one on a new root of no size, so a destroyed
 * clock is replaced at the next call.
 */
#include "platform/overlay/ServiceClock.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

ServiceClock& ServiceClock::get() {
    Engine& engine = Engine::get();
    for (const auto& root : engine.scene().roots())
        if (root->persistent() && !root->isDestroyed())
            if (auto* clock = root->get<ServiceClock>()) return *clock;
    GameObject& root = GameObject::create("PlatformClock");
    root.markDontDestroyOnLoad();
    root.setSize({0, 0});
    return root.add<ServiceClock>();
}

}  // namespace platform
