#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace cardova {

// The remote settings of this run. For now only the values others read:
// the advert switch and the released version, with their defaults.
class RemoteSettingsHelper : public platform::Component {
public:
    static platform::Ref<RemoteSettingsHelper> instance;

    bool isAdEnable = false;
    std::string version;

    void Awake() override;
    void OnDestroy() override;

    // The advert switch of the live instance; off when there is none.
    static bool adsEnabled();
};

}  // namespace cardova
