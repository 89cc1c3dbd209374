#pragma once
#include <memory>
#include <string>

#include "platform/Event.h"

namespace platform {

// A default advert request: no targeting, no test devices, no extras.
struct AdRequest {};

enum class AdSize { Banner };  // the standard banner strip
enum class AdPosition { Bottom, Top };

struct Reward {
    std::string type;
    double amount = 0;
};

// A banner; it becomes visible once it is loaded and shown.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

// A full-screen advert. Once shown it reads as not loaded until loaded again.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

// The one rewarded-video object of the process. Its events are raised on the
// main loop, in the order things happen: loaded or failed for each load; for
// each showing, rewarded (only when watched to the end) and then closed.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    virtual void loadAd(const AdRequest& request, const std::string& unitId) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    Event<RewardedVideo&> loaded;
    Event<RewardedVideo&, const std::string& /*message*/> failedToLoad;
    Event<RewardedVideo&, const Reward&> rewarded;
    Event<RewardedVideo&> closed;
};

// The advertising client.
class AdvertClient {
public:
    virtual ~AdvertClient() = default;
    virtual void initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual std::shared_ptr<FullScreenAd> createFullScreenAd(const std::string& unitId) = 0;
    virtual RewardedVideo& rewardedVideo() = 0;
};

}  // namespace platform
