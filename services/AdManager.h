#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ads/AdvertClient.h"

namespace cardova {

// The advert service: a banner, a full-screen advert now and then after a
// hand, and the rewarded video the daily offer and the shop ask for. With the
// remote advert switch off nothing is initialised, requested or shown.
class AdManager : public platform::Component {
public:
    static platform::Ref<AdManager> instance;

    std::string appID;
    std::string bannerID;
    std::string fullScreenID;
    std::string rewardedID;
    std::shared_ptr<platform::BannerView> bannerView;
    std::shared_ptr<platform::FullScreenAd> fullScreenAd;
    // The client's own object; the client outlives every scene object.
    platform::RewardedVideo* rewardedvideoAd = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InItAd();
    void RequestBanner();
    void HideBanner();
    void requestFullScreenAd();
    void showFullscreenAd();
    void RequestRewardedAD();
    void ShowRewaredVideo();

    void HandleRewardBasedVideoLoaded(platform::RewardedVideo& sender);
    void HandleRewardBasedVideoFailedToLoad(platform::RewardedVideo& sender, const std::string& message);
    void HandleRewardBasedVideoRewarded(platform::RewardedVideo& sender, const platform::Reward& reward);
    void HandleRewardBasedVideoClosed(platform::RewardedVideo& sender);

private:
    // The switch is read once, when the remote settings are in.
    void firstRun();
    bool initialised() const { return rewardedvideoAd != nullptr; }
    platform::Subscription settingsIn_, videoLoaded_, videoFailed_, videoRewarded_, videoClosed_;
};

}  // namespace cardova
