#include "services/RemoteSettingsHelper.h"

#include "platform/GameObject.h"

namespace cardova {

platform::Ref<RemoteSettingsHelper> RemoteSettingsHelper::instance;

void RemoteSettingsHelper::Awake() {
    if (instance && instance.get() != this) {
        platform::GameObject::destroy(gameObject());
        return;
    }
    instance = ref<RemoteSettingsHelper>();
    gameObject().markDontDestroyOnLoad();
}

void RemoteSettingsHelper::OnDestroy() {
    if (instance.get() == this) instance = {};
}

bool RemoteSettingsHelper::adsEnabled() {
    const RemoteSettingsHelper* s = instance.get();
    return s && s->isAdEnable;
}

}  // namespace cardova
