#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdvertClient.h"

namespace platform {

// Test fake: writes every call into calls() ("initialize APP", "banner show",
// "fullscreen load", "rewarded load UNIT", ...); loads stay pending until the
// test ends them, and a shown video ends when the test says how.
class FakeAdvertClient final : public AdvertClient {
public:
    FakeAdvertClient();

    void initialize(const std::string& appId) override;
    std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    std::shared_ptr<FullScreenAd> createFullScreenAd(const std::string& unitId) override;
    RewardedVideo& rewardedVideo() override;

    // Ends every pending load, raising the video's loaded or failed event.
    void completeLoads(bool success = true);
    // Ends the video on show: rewarded (when watched) and then closed.
    void finishVideo(bool watched);

    const std::vector<std::string>& calls() const;
    bool initialized = false;
    bool bannerVisible() const;
    bool videoShowing() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform
