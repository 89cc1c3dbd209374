#include "services/RemoteSettingsHelper.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"

namespace cardova {

platform::Ref<RemoteSettingsHelper> RemoteSettingsHelper::instance;

void RemoteSettingsHelper::Awake() {
    if (!platform::takeInstance(instance, *this)) return;
    gameObject().markDontDestroyOnLoad();
    // No remote source is fetched yet: the fetch reports at once, with the defaults.
    isDataLoaded = true;
}

void RemoteSettingsHelper::OnDestroy() {
    platform::dropInstance(instance, *this);
}

bool RemoteSettingsHelper::adsEnabled() {
    const RemoteSettingsHelper* s = instance.get();
    return s && s->isAdEnable;
}

bool RemoteSettingsHelper::fetchReported() {
    if (const RemoteSettingsHelper* s = instance.get()) return s->isDataLoaded;
    static bool told = false;
    if (!told) platform::Log::error("Zarvik no remote settings object; not waiting for a fetch");
    told = true;
    return true;
}

}  // namespace cardova
