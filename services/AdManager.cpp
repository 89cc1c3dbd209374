#include "services/AdManager.h"

#include "platform/Clients.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "rewards/DailyOffers.h"
#include "rewards/ShopScript.h"
#include "screens/SubScreenPopup.h"
#include "services/RemoteSettingsHelper.h"

namespace cardova {

platform::Ref<AdManager> AdManager::instance;

void AdManager::Awake() {
    if (instance && instance.get() != this) {
        // A second advert service removes only its own component.
        gameObject().removeComponent(*this);
        return;
    }
    instance = ref<AdManager>();
}

void AdManager::OnDestroy() { platform::dropInstance(instance, *this); }

void AdManager::Start() {
    if (instance.get() != this) return;  // removed at the end of this frame
    // After the splash the settings are always in; a scene started without
    // it waits for the fetch's end instead of reading the defaults.
    settingsIn_ = RemoteSettingsHelper::whenLoaded(*this, [](AdManager& self) { self.firstRun(); });
}

void AdManager::firstRun() {
    const RemoteSettingsHelper* remote = RemoteSettingsHelper::instance.get();
    if (!remote || !remote->isAdEnable) return;
    appID = remote->appID;
    bannerID = remote->bannerID;
    fullScreenID = remote->interstitialID;
    rewardedID = remote->rewardedID;
    InItAd();
}

void AdManager::InItAd() {
    platform::AdvertClient& client = platform::adverts();
    client.initialize(appID);
    requestFullScreenAd();
    rewardedvideoAd = &client.rewardedVideo();
    RequestRewardedAD();
    platform::RewardedVideo& video = *rewardedvideoAd;
    videoLoaded_ = listen(video.loaded, [this](platform::RewardedVideo& v) { HandleRewardBasedVideoLoaded(v); });
    videoFailed_ = listen(video.failedToLoad, [this](platform::RewardedVideo& v, const std::string& message) {
        HandleRewardBasedVideoFailedToLoad(v, message);
    });
    videoRewarded_ = listen(video.rewarded, [this](platform::RewardedVideo& v, const platform::Reward& reward) {
        HandleRewardBasedVideoRewarded(v, reward);
    });
    videoClosed_ = listen(video.closed, [this](platform::RewardedVideo& v) { HandleRewardBasedVideoClosed(v); });
}

void AdManager::RequestBanner() {
    bannerView = platform::adverts().createBanner(bannerID, platform::AdSize::Banner, platform::AdPosition::Bottom);
    bannerView->loadAd(platform::AdRequest{});
    bannerView->show();  // visible once the load completes
}

void AdManager::HideBanner() {
    if (bannerView) bannerView->hide();
}

void AdManager::requestFullScreenAd() {
    fullScreenAd = platform::adverts().createFullScreenAd(fullScreenID);
    fullScreenAd->loadAd(platform::AdRequest{});
}

void AdManager::showFullscreenAd() {
    if (!initialised()) {
        platform::Log::error("Zarvik full-screen advert asked for while adverts are off");
        return;
    }
    if (fullScreenAd && fullScreenAd->isLoaded()) {
        fullScreenAd->show();
        return;
    }
    requestFullScreenAd();
}

void AdManager::RequestRewardedAD() {
    if (rewardedvideoAd) rewardedvideoAd->loadAd(platform::AdRequest{}, rewardedID);
}

void AdManager::ShowRewaredVideo() {
    if (!initialised()) {
        platform::Log::error("Zarvik rewarded video asked for while adverts are off");
        return;
    }
    if (rewardedvideoAd->isLoaded()) {
        rewardedvideoAd->show();
        return;
    }
    RequestRewardedAD();
}

void AdManager::HandleRewardBasedVideoLoaded(platform::RewardedVideo&) {}

void AdManager::HandleRewardBasedVideoFailedToLoad(platform::RewardedVideo&, const std::string&) {}

// An earned reward is paid to whoever asked for the video: the daily offer
// waiting for it, or the shop, whose reward is the daily offer's grant,
// opened ready to collect. Its own type and amount are not used.
void AdManager::HandleRewardBasedVideoRewarded(platform::RewardedVideo&, const platform::Reward&) {
    DailyOffers* offers = SubScreenPopup::Part(&SubScreenPopup::dailyOffers, "");
    ShopScript* shop = SubScreenPopup::Part(&SubScreenPopup::shopScript, "");
    if (offers && offers->waitingForVideo()) {
        offers->onVideoFinished();
        return;
    }
    if (shop && shop->isAdShownFromShop) {
        shop->onVideoFinished();
        if (!offers) {
            platform::Log::error("Zarvik rewarded video earned but there is no daily offer to pay it");
            return;
        }
        // The count-up runs on the home panel: the shop steps aside for it.
        shop->closeScreen();
        offers->openRewardReady();
        return;
    }
    platform::Log::error("Zarvik rewarded video earned that neither the daily offer nor the shop asked for; it pays "
                         "nothing");
}

void AdManager::HandleRewardBasedVideoClosed(platform::RewardedVideo&) { RequestRewardedAD(); }

}  // namespace cardova
