/*
 * Draws house adverts as overlays and runs their loads, delays and countdown on the main loop. The
 * network, its banners and its full-screen adverts hold one Shared, which keeps the settings, the
 * video object and references to three overlays built on first use. loadAd books a timed call on
 * ServiceClock, whose end sets the loaded flag. The full-screen advert and the video need that
 * flag before show does anything, while a banner may be shown first and appears once loaded.
 * Banners share one strip, controlled by the last one shown. A video raises rewarded when its
 * countdown ends and closed when its button hides it.
 */
#include "platform/ads/LocalAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/overlay/OverlayKit.h"
#include "platform/overlay/OverlayRoot.h"
#include "platform/overlay/ServiceClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

constexpr Vec2 kCanvas{1080, 1920};
constexpr Vec2 kPanel{940, 1400};
constexpr float kStripHeight = 150;
// Measured from the panel's centre: the button spans 345 to 455 across and 575 to 685 up, 15 units
// inside the panel's right and top edges at 470 and 700.
constexpr Vec2 kCloseAt{400, 630};
constexpr Vec2 kCloseSize{110, 110};

class LocalBanner;

}  // namespace

class LocalVideo;

struct LocalAdNetwork::Shared : std::enable_shared_from_this<LocalAdNetwork::Shared> {
    LocalAdSettings settings;
    std::unique_ptr<LocalVideo> video;
    // The banner that last called show. Weak, since banners own Shared and a strong pointer back
    // would form a cycle.
    std::weak_ptr<LocalBanner> stripOwner;
    Ref<OverlayRoot> strip, fullScreen, videoOverlay;
    Ref<GameObject> fullScreenClose;
    Ref<Text> countdown;
    Ref<Image> countdownBar;

    OverlayRoot& stripRoot();
    OverlayRoot& fullScreenRoot();
    OverlayRoot& videoRoot();
    void refreshStrip();
    void closeVideo();
    // Runs fn after the load time, unless the advert is gone by then.
    template <class Handle>
    void afterLoad(const std::shared_ptr<Handle>& handle, void (Handle::*done)(bool)) {
        // Held weakly, so a pending load does not keep a dropped advert alive. The outcome is
        // fixed now, not when the time is up: changing failLoads midway affects only later loads.
        std::weak_ptr<Handle> weak = handle;
        bool ok = !settings.failLoads;
        ServiceClock::get().Invoke(
            [weak, done, ok] {
                if (auto h = weak.lock()) ((*h).*done)(ok);
            },
            settings.loadSeconds);
    }
};

namespace {

// Child names are built from name: fullScreenRoot and videoRoot look the panel up by its full
// name, so changing the Panel suffix breaks them.
OverlayRoot& popupFrame(const std::string& name, const OverlayStyle& style, const std::string& title,
                        const std::string& text, const std::string& picture) {
    OverlayRoot& root = OverlayRoot::create(name, true);
    GameObject& obj = root.gameObject();
    overlay::box(obj, name + "Backdrop", {0, 0}, kCanvas, style.backdrop, style.backdropColor);
    GameObject& panel = overlay::box(obj, name + "Panel", {0, 0}, kPanel, style.panel, style.panelColor);
    overlay::box(panel, name + "Picture", {0, 240}, {620, 620}, picture, {255, 255, 255, 255});
    overlay::label(panel, name + "Title", {0, -180}, {860, 110}, title, 64, style.highlightColor).bold = true;
    overlay::label(panel, name + "Text", {0, -300}, {860, 90}, text, 42, style.textColor);
    overlay::label(panel, name + "Tag", {-400, 650}, {100, 60}, "Ad", 36, style.textColor);
    return root;
}

// The full-screen advert cannot be closed at once.
Routine revealAfter(Ref<GameObject> button, float seconds) {
    co_await WaitForSeconds{seconds};
    if (GameObject* b = button.get()) b->SetActive(true);
}

}  // namespace

// The one rewarded-video object.
class LocalVideo final : public RewardedVideo {
public:
    explicit LocalVideo(LocalAdNetwork::Shared& shared) : shared_(shared) {}

    void loadAd(const AdRequest&, const std::string& unitId) override {
        if (loading_) return;  // the load under way answers for this one too
        loading_ = true;
        unit_ = unitId;
        // The timer holds a plain this, so the token tells it whether the video still exists.
        // Shared owns the video through a unique_ptr, which rules out the weak handle that
        // afterLoad uses.
        std::weak_ptr<bool> alive = alive_;
        bool ok = !shared_.settings.failLoads;
        ServiceClock::get().Invoke(
            [this, alive, ok] {
                if (!alive.expired()) loadEnded(ok);
            },
            shared_.settings.loadSeconds);
    }
    bool isLoaded() const override { return loaded_; }
    void show() override;

    void loadEnded(bool ok) {
        // Both flags are set before the event, so a handler can call show or loadAd at once. A
        // failed reload also drops an advert loaded earlier.
        loading_ = false;
        loaded_ = ok;
        if (ok)
            loaded.raise(*this);
        else
            failedToLoad.raise(*this, "no advert to show for " + unit_);
    }
private:
    LocalAdNetwork::Shared& shared_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string unit_;
    bool loading_ = false;
    bool loaded_ = false;
};

namespace {

class LocalBanner final : public BannerView, public std::enable_shared_from_this<LocalBanner> {
public:
    explicit LocalBanner(std::shared_ptr<LocalAdNetwork::Shared> shared) : shared_(std::move(shared)) {}
    ~LocalBanner() override {
        // stripOwner has already expired if this banner was the last one shown, so the strip is
        // hidden; while another living banner owns it, the strip is left alone.
        if (shared_->stripOwner.expired()) shared_->refreshStrip();
    }
    void loadAd(const AdRequest&) override {
        if (loading_) return;
        loading_ = true;
        shared_->afterLoad(shared_from_this(), &LocalBanner::loadEnded);
    }
    void show() override {
        shown_ = true;
        // Takes the strip from the previous owner even before this banner has loaded: if A is
        // visible and B calls show unloaded, the strip hides until B's load succeeds.
        shared_->stripOwner = weak_from_this();
        shared_->refreshStrip();
    }
    void hide() override {
        shown_ = false;
        shared_->refreshStrip();
    }
    void loadEnded(bool ok) {
        loading_ = false;
        loaded_ = ok;
        shared_->refreshStrip();
    }
    bool visible() const { return loaded_ && shown_; }

private:
    std::shared_ptr<LocalAdNetwork::Shared> shared_;
    bool loading_ = false, loaded_ = false, shown_ = false;
};

class LocalFullScreen final : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreen> {
public:
    explicit LocalFullScreen(std::shared_ptr<LocalAdNetwork::Shared> shared) : shared_(std::move(shared)) {}
    void loadAd(const AdRequest&) override {
        if (loading_) return;
        loading_ = true;
        shared_->afterLoad(shared_from_this(), &LocalFullScreen::loadEnded);
    }
    bool isLoaded() const override { return loaded_; }
    void show() override {
        if (!loaded_) return;
        OverlayRoot& root = shared_->fullScreenRoot();
        // Already on screen: returning before loaded_ is cleared keeps the advert ready for a
        // later show.
        if (root.shown()) return;
        loaded_ = false;
        // The overlay is reused, and the last showing left the button active.
        if (GameObject* close = shared_->fullScreenClose.get()) close->SetActive(false);
        root.show();
        root.StartCoroutine(revealAfter(shared_->fullScreenClose, shared_->settings.closeDelaySeconds));
    }
    void loadEnded(bool ok) {
        loading_ = false;
        loaded_ = ok;
    }

private:
    std::shared_ptr<LocalAdNetwork::Shared> shared_;
    bool loading_ = false, loaded_ = false;
};

// Counts the video down on the frame clock; at zero the reward is earned.
Routine countDown(LocalAdNetwork::Shared& shared, float seconds) {
    float left = seconds;
    // Each pass paints and then tests, so zero and the full bar are drawn before the loop ends.
    // With 5 seconds in all and 1.7 left, the text says 2 and the bar stands at 0.66.
    for (;;) {
        if (Text* t = shared.countdown.get())
            t->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(std::max(left, 0.0f))));
        // A time of zero or less gives a full bar and avoids a division by zero.
        if (Image* bar = shared.countdownBar.get()) bar->setFillAmount(seconds > 0 ? 1 - left / seconds : 1);
        if (left <= 0) break;
        co_await NextFrame{};
        left -= Time::deltaTime();
    }
    if (Text* t = shared.countdown.get()) t->text = "Reward earned!";
    LocalVideo& video = *shared.video;
    // The overlay stays up after the reward; closed follows when the close button is pressed.
    video.rewarded.raise(video, Reward{"reward", 1});
}

}  // namespace

void LocalVideo::show() {
    if (!loaded_) return;
    OverlayRoot& root = shared_.videoRoot();
    // A showing under way keeps its countdown, and the newly loaded video is not used up.
    if (root.shown()) return;
    loaded_ = false;
    root.show();
    root.StartCoroutine(countDown(shared_, shared_.settings.videoSeconds));
}

OverlayRoot& LocalAdNetwork::Shared::stripRoot() {
    // Reused while it exists; if the overlay is gone, it is built again from the current settings.
    if (OverlayRoot* r = strip.get()) return *r;
    OverlayRoot& root = OverlayRoot::create("AdBanner", false);
    GameObject& obj = root.gameObject();
    obj.setSize({kCanvas.x, kStripHeight});
    // Centres the strip at y = -(1920 - 150) / 2 = -885, so it spans -960 to -810 and rests on the
    // canvas's bottom edge.
    obj.setAnchoredPosition({0, -(kCanvas.y - kStripHeight) / 2});
    const OverlayStyle& style = settings.style;
    overlay::box(obj, "AdBannerStrip", {0, 0}, {kCanvas.x, kStripHeight}, style.strip, {40, 44, 60, 255});
    overlay::label(obj, "AdBannerText", {40, 0}, {900, kStripHeight - 30}, settings.adverts.bannerText, 48,
                   style.highlightColor)
        .bold = true;
    overlay::label(obj, "AdBannerTag", {-480, 40}, {80, 50}, "Ad", 30, style.textColor);
    strip = root.ref<OverlayRoot>();
    return root;
}

OverlayRoot& LocalAdNetwork::Shared::fullScreenRoot() {
    if (OverlayRoot* r = fullScreen.get()) return *r;
    const HouseAdverts& a = settings.adverts;
    OverlayRoot& root = popupFrame("AdFullScreen", settings.style, a.fullScreenTitle, a.fullScreenText,
                                   a.fullScreenPicture);
    GameObject& panel = *root.gameObject().findChild("AdFullScreenPanel");
    auto weakRoot = root.ref<OverlayRoot>();
    Button& close = overlay::button(panel, "AdCloseButton", kCloseAt, kCloseSize, settings.style.closeButton, "X",
                                    [weakRoot] {
                                        if (OverlayRoot* r = weakRoot.get()) r->hide();
                                    });
    // Starts hidden; each showing turns it on through revealAfter once the close delay has passed.
    close.gameObject().SetActive(false);
    fullScreenClose = close.gameObject().ref();
    fullScreen = weakRoot;
    return root;
}

OverlayRoot& LocalAdNetwork::Shared::videoRoot() {
    if (OverlayRoot* r = videoOverlay.get()) return *r;
    const HouseAdverts& a = settings.adverts;
    const OverlayStyle& style = settings.style;
    OverlayRoot& root = popupFrame("AdRewardedVideo", style, a.videoTitle, a.videoText, a.videoPicture);
    GameObject& panel = *root.gameObject().findChild("AdRewardedVideoPanel");
    countdown = overlay::label(panel, "AdCountdown", {0, -430}, {700, 90}, "", 56, style.textColor).ref<Text>();
    overlay::box(panel, "AdCountdownBar", {0, -540}, {700, 40}, style.barBack, {70, 70, 80, 255});
    GameObject& fill = overlay::box(panel, "AdCountdownFill", {0, -540}, {700, 40}, style.barFill, style.highlightColor);
    fill.get<Image>()->fillMethod = FillMethod::Horizontal;
    countdownBar = fill.getRef<Image>();
    // Weak, so the button neither keeps Shared alive nor runs on it after it is gone.
    std::weak_ptr<Shared> self = weak_from_this();
    overlay::button(panel, "AdVideoCloseButton", kCloseAt, kCloseSize, style.closeButton, "X", [self] {
        if (auto s = self.lock()) s->closeVideo();
    });
    videoOverlay = root.ref<OverlayRoot>();
    return root;
}

void LocalAdNetwork::Shared::closeVideo() {
    OverlayRoot* root = videoOverlay.get();
    // Gives a second press no effect, so closed is raised once for each showing.
    if (!root || !root->shown()) return;
    root->hide();  // stops the countdown: closing early earns nothing
    video->closed.raise(*video);
}

void LocalAdNetwork::Shared::refreshStrip() {
    auto owner = stripOwner.lock();
    bool visible = owner && owner->visible();
    if (visible) {
        // Only this branch may build the strip; the other uses the reference directly, so hiding
        // never creates an overlay.
        stripRoot().show();
    } else if (OverlayRoot* r = strip.get()) {
        r->hide();
    }
}

LocalAdNetwork::LocalAdNetwork(LocalAdSettings settings) : shared_(std::make_shared<Shared>()) {
    shared_->settings = std::move(settings);
    shared_->video = std::make_unique<LocalVideo>(*shared_);
}

LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::initialize(const std::string& appId) {
    Log::info("adverts: the local advert network serves ", appId.empty() ? "an unnamed app" : appId,
              " (loads take ", shared_->settings.loadSeconds, " s", shared_->settings.failLoads ? " and fail" : "", ")");
}

// Unit id, size and position are ignored: every banner is drawn in the same bottom strip.
std::shared_ptr<BannerView> LocalAdNetwork::createBanner(const std::string&, AdSize, AdPosition) {
    return std::make_shared<LocalBanner>(shared_);
}

std::shared_ptr<FullScreenAd> LocalAdNetwork::createFullScreenAd(const std::string&) {
    return std::make_shared<LocalFullScreen>(shared_);
}

RewardedVideo& LocalAdNetwork::rewardedVideo() { return *shared_->video; }

bool LocalAdNetwork::bannerShown() const {
    // Reads the reference directly, so asking builds no overlay.
    const OverlayRoot* r = shared_->strip.get();
    return r && r->shown();
}
bool LocalAdNetwork::fullScreenShown() const {
    const OverlayRoot* r = shared_->fullScreen.get();
    return r && r->shown();
}
bool LocalAdNetwork::videoShown() const {
    const OverlayRoot* r = shared_->videoOverlay.get();
    return r && r->shown();
}

}  // namespace platform
