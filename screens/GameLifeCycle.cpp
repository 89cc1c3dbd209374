/*
 * Claims the shared instance slot first and marks the object to outlive scene changes only when
 * that claim succeeded.
 */
#include "screens/GameLifeCycle.h"

#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace cardova {

platform::Ref<GameLifeCycle> GameLifeCycle::instance;

void GameLifeCycle::Awake() {
    if (!platform::takeInstance(instance, *this)) return;
    gameObject().markDontDestroyOnLoad();
}

void GameLifeCycle::OnDestroy() { platform::dropInstance(instance, *this); }

}  // namespace cardova
