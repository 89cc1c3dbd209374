#include "services/AdManager.h"

#include "platform/GameObject.h"

namespace cardova {

platform::Ref<AdManager> AdManager::instance;

void AdManager::Awake() {
    if (instance && instance.get() != this) {
        // A second advert service removes only its own component.
        gameObject().removeComponent(*this);
        return;
    }
    instance = ref<AdManager>();
    gameObject().markDontDestroyOnLoad();
}

void AdManager::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void AdManager::showFullscreenAd() { ++fullscreenRequests_; }

void AdManager::RequestBanner() { ++bannerRequests_; }

}  // namespace cardova
