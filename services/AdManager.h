#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace cardova {

// The advert service. For now: counts the full-screen advert requests.
class AdManager : public platform::Component {
public:
    static platform::Ref<AdManager> instance;

    void Awake() override;
    void OnDestroy() override;
    void showFullscreenAd();
    void RequestBanner();

    int fullscreenRequests() const { return fullscreenRequests_; }
    int bannerRequests() const { return bannerRequests_; }

private:
    int fullscreenRequests_ = 0;
    int bannerRequests_ = 0;
};

}  // namespace cardova
