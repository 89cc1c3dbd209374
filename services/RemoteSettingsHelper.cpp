#include "services/RemoteSettingsHelper.h"

#include "platform/Clients.h"
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"

namespace cardova {

platform::Ref<RemoteSettingsHelper> RemoteSettingsHelper::instance;
platform::Event<> RemoteSettingsHelper::dataLoaded;

void RemoteSettingsHelper::Awake() {
    // Taken first: a second helper (the menu scene's, after the splash's) must
    // not start a second fetch of the run.
    if (!platform::takeInstance(instance, *this)) return;
    platform::RemoteConfig& config = platform::remoteConfig();
    fetched_ = listen(config.fetchCompleted, [this](const platform::ConfigResponse& r) { FetchData(r); });
    // The splash and the advert service wait for the fetch's end.
    fetchHold_ = platform::WaitHold("the remote settings");
    config.FetchConfigs(userAttributes{}, appAttributes{});
    gameObject().markDontDestroyOnLoad();
}

void RemoteSettingsHelper::OnDestroy() { platform::dropInstance(instance, *this); }

// The response is not examined: a failed fetch leaves what the client still
// holds, or the defaults.
void RemoteSettingsHelper::FetchData(const platform::ConfigResponse&) {
    if (isDataLoaded) return;  // values never change once loaded
    const platform::RemoteConfig& config = platform::remoteConfig();
    isAdEnable = config.getBool("EnableAd", false);
    appID = config.getString("appID", "");
    bannerID = config.getString("BannerID", "");
    interstitialID = config.getString("InterID", "");
    rewardedID = config.getString("RewardID", "");
    version = config.getString("Version", "");
    isDataLoaded = true;
    fetchHold_.release();
    dataLoaded.raise();
}

bool RemoteSettingsHelper::adsEnabled() {
    const RemoteSettingsHelper* s = instance.get();
    return s && s->isAdEnable;
}

bool RemoteSettingsHelper::reported() {
    const RemoteSettingsHelper* s = instance.get();
    return !s || s->isDataLoaded;
}

}  // namespace cardova
