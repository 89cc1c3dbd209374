#pragma once
#include <memory>
#include <string>

#include "platform/ads/AdvertClient.h"
#include "platform/overlay/OverlayStyle.h"

namespace platform {

// What the house adverts show: the game's own features, in its own pictures.
struct HouseAdverts {
    std::string bannerText = "Play again soon!";
    std::string fullScreenTitle = "Our other features";
    std::string fullScreenText = "Come back every day";
    std::string fullScreenPicture;
    std::string videoTitle = "Watch to earn a reward";
    std::string videoText = "The reward comes when the timer ends";
    std::string videoPicture;
};

struct LocalAdSettings {
    float loadSeconds = 1.0f;        // every load takes this long on the frame clock
    bool failLoads = false;          // every load ends in failure
    float videoSeconds = 5.0f;       // the rewarded video's countdown
    float closeDelaySeconds = 3.0f;  // until the full-screen advert can be closed
    HouseAdverts adverts;
    OverlayStyle style;
};

// The desktop advert network: house adverts drawn by the game as overlays.
// A banner strip at the bottom of the screen (it takes no input); a
// full-screen advert whose close button appears after a delay; a rewarded
// video with a visible countdown and a close button, earning its reward only
// when the countdown runs out. Loads take a set time and can be set to fail.
// Everything runs on the main loop, timed on the frame clock.
class LocalAdNetwork final : public AdvertClient {
public:
    explicit LocalAdNetwork(LocalAdSettings settings = {});
    ~LocalAdNetwork() override;

    void initialize(const std::string& appId) override;
    std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    std::shared_ptr<FullScreenAd> createFullScreenAd(const std::string& unitId) override;
    RewardedVideo& rewardedVideo() override;

    bool bannerShown() const;
    bool fullScreenShown() const;
    bool videoShown() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace platform
