#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace cardova {

// The remote settings of this run. For now only the values others read:
// the advert switch and the released version, with their defaults, and
// whether the one fetch of the run has reported its end.
class RemoteSettingsHelper : public platform::Component {
public:
    static platform::Ref<RemoteSettingsHelper> instance;

    bool isDataLoaded = false;  // the fetch has reported (success or not) and every value is stored
    bool isAdEnable = false;
    std::string version;

    void Awake() override;
    void OnDestroy() override;

    // The advert switch of the live instance; off when there is none.
    static bool adsEnabled();
    // True once the live instance's fetch has reported. With no instance nothing
    // will ever report, so that reads as reported too (and is logged once).
    static bool fetchReported();
};

}  // namespace cardova
