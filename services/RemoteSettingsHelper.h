#pragma once
#include <functional>
#include <string>
#include <utility>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/WaitHold.h"
#include "platform/remote/RemoteConfig.h"

namespace cardova {

// The remote settings of this run: one fetch, started when the object is
// created, whose end fills the fields below once. The object survives the
// change of scene.
class RemoteSettingsHelper : public platform::Component {
public:
    // Passed to the fetch; nothing is sent about the player or the app.
    struct userAttributes {};
    struct appAttributes {};

    static platform::Ref<RemoteSettingsHelper> instance;
    // Raised once, right after isDataLoaded turned true: the fetch has reported.
    static platform::Event<> dataLoaded;

    bool isDataLoaded = false;
    bool isAdEnable = false;
    std::string appID;
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedID;
    std::string version;

    void Awake() override;
    void OnDestroy() override;

    void FetchData(const platform::ConfigResponse& response);

private:
    platform::WaitHold fetchHold_;  // from the fetch's start to its end
    platform::Subscription fetched_;

public:

    // The advert switch of the live instance; off when there is none.
    static bool adsEnabled();
    // True once the live instance's fetch has reported, or when there is no
    // instance at all (nothing will ever report).
    static bool reported();
    // Runs step on owner now if the fetch has reported, else once it does;
    // owner keeps the subscription, so step never runs after owner is gone.
    template <class T, class F>
    [[nodiscard]] static platform::Subscription whenLoaded(T& owner, F step);
};

template <class T, class F>
platform::Subscription RemoteSettingsHelper::whenLoaded(T& owner, F step) {
    if (reported()) {
        step(owner);
        return {};
    }
    return owner.listen(dataLoaded, [&owner, step = std::move(step)] { step(owner); });
}

}  // namespace cardova
