/*
 * Stands in for an advertising service in tests: the client and its handles write to one shared
 * State, and nothing loads or ends on its own. loadAd only marks a request pending until
 * completeLoads settles it, and a loaded video, once shown, runs until finishVideo. State outlives
 * the client while a banner or full-screen handle holds it, but refers back to those handles
 * weakly, so no ownership cycle forms.
 */
#include "platform/ads/FakeAdvertClient.h"

namespace platform {

struct FakeAdvertClient::State {
    std::vector<std::string> calls;
    struct Banner;
    struct Full;
    struct Video;
    std::vector<std::weak_ptr<Banner>> banners;
    std::vector<std::weak_ptr<Full>> fulls;
    std::unique_ptr<Video> video;
    void note(std::string s) { calls.push_back(std::move(s)); }
};

struct FakeAdvertClient::State::Banner final : BannerView {
    explicit Banner(std::shared_ptr<State> s) : keep(std::move(s)), state(*keep) {}
    std::shared_ptr<State> keep;  // a handle may outlive the client
    State& state;
    // A banner counts as visible when loaded and shown are both set, in either order. A new load
    // leaves loaded as it was until completeLoads writes the result.
    bool pending = false, loaded = false, shown = false;
    void loadAd(const AdRequest&) override {
        state.note("banner load");
        pending = true;
    }
    void show() override {
        state.note("banner show");
        shown = true;
    }
    void hide() override {
        state.note("banner hide");
        shown = false;
    }
};

struct FakeAdvertClient::State::Full final : FullScreenAd {
    explicit Full(std::shared_ptr<State> s) : keep(std::move(s)), state(*keep) {}
    std::shared_ptr<State> keep;  // a handle may outlive the client
    State& state;
    bool pending = false, loaded = false;
    void loadAd(const AdRequest&) override {
        state.note("fullscreen load");
        pending = true;
    }
    bool isLoaded() const override { return loaded; }
    void show() override {
        // The record is chosen before loaded is cleared; a second show without another completed
        // load is noted as not loaded.
        state.note(loaded ? "fullscreen show" : "fullscreen show (not loaded)");
        loaded = false;
    }
};

struct FakeAdvertClient::State::Video final : RewardedVideo {
    // A plain reference is enough, since State owns the video; a shared_ptr here would keep State
    // alive for ever.
    explicit Video(State& s) : state(s) {}
    State& state;
    bool pending = false, isLoaded_ = false, showing = false;
    void loadAd(const AdRequest&, const std::string& unitId) override {
        state.note("rewarded load " + unitId);
        pending = true;
    }
    bool isLoaded() const override { return isLoaded_; }
    void show() override {
        state.note(isLoaded_ ? "rewarded show" : "rewarded show (not loaded)");
        if (!isLoaded_) return;
        isLoaded_ = false;
        showing = true;
    }
};

FakeAdvertClient::FakeAdvertClient() : state_(std::make_shared<State>()) {
    state_->video = std::make_unique<State::Video>(*state_);
}

void FakeAdvertClient::initialize(const std::string& appId) {
    initialized = true;
    state_->note("initialize " + appId);
}

std::shared_ptr<BannerView> FakeAdvertClient::createBanner(const std::string& unitId, AdSize, AdPosition) {
    state_->note("banner create " + unitId);
    auto b = std::make_shared<State::Banner>(state_);
    state_->banners.push_back(b);
    return b;
}

std::shared_ptr<FullScreenAd> FakeAdvertClient::createFullScreenAd(const std::string& unitId) {
    state_->note("fullscreen create " + unitId);
    auto f = std::make_shared<State::Full>(state_);
    state_->fulls.push_back(f);
    return f;
}

RewardedVideo& FakeAdvertClient::rewardedVideo() { return *state_->video; }

void FakeAdvertClient::completeLoads(bool success) {
    for (auto& w : state_->banners)
        if (auto b = w.lock(); b && b->pending) b->pending = false, b->loaded = success;
    for (auto& w : state_->fulls)
        if (auto f = w.lock(); f && f->pending) f->pending = false, f->loaded = success;
    // Banners and full-screen adverts are settled by now, so the video's handlers see their new
    // state.
    auto& v = *state_->video;
    if (!v.pending) return;
    // Cleared before the event, so a handler that calls loadAd again leaves a new load pending for
    // the next completeLoads.
    v.pending = false;
    v.isLoaded_ = success;
    if (success)
        v.loaded.raise(v);
    else
        v.failedToLoad.raise(v, "no fill");
}

void FakeAdvertClient::finishVideo(bool watched) {
    auto& v = *state_->video;
    if (!v.showing) return;
    // Cleared first, so videoShowing is already false in the handlers and a second call raises
    // nothing.
    v.showing = false;
    if (watched) v.rewarded.raise(v, Reward{"coins", 1});
    v.closed.raise(v);
}

bool FakeAdvertClient::bannerVisible() const {
    // A banner whose last handle is gone fails to lock and no longer counts.
    for (auto& w : state_->banners)
        if (auto b = w.lock(); b && b->loaded && b->shown) return true;
    return false;
}

bool FakeAdvertClient::videoShowing() const { return state_->video->showing; }

}  // namespace platform

namespace platform {
const std::vector<std::string>& FakeAdvertClient::calls() const { return state_->calls; }
}  // namespace platform
