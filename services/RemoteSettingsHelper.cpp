#include "services/RemoteSettingsHelper.h"

#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace cardova {

platform::Ref<RemoteSettingsHelper> RemoteSettingsHelper::instance;

void RemoteSettingsHelper::Awake() {
    if (!platform::takeInstance(instance, *this)) return;
    gameObject().markDontDestroyOnLoad();
}

void RemoteSettingsHelper::OnDestroy() {
    platform::dropInstance(instance, *this);
}

bool RemoteSettingsHelper::adsEnabled() {
    const RemoteSettingsHelper* s = instance.get();
    return s && s->isAdEnable;
}

}  // namespace cardova
