// Heap use of the frames of a daily-offer collect: the coin tokens in flight
// and the home panel's count-up by 1000, from the frame after the press to
// the count-up's last step.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "player/Balance.h"
#include "AllocationCounter.h"
#include "content/Scenes.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ads/FakeAdvertClient.h"
#include "platform/games/FakeGamesService.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/remote/FakeRemoteConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/GameGlobal.h"
#include "player/UserStatsManager.h"
#include "rewards/DailyOffers.h"
#include "screens/SubScreenPopup.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

struct OfferScene {
    std::unique_ptr<platform::Engine> engine;
    platform::FakeAdvertClient* ads = nullptr;

    OfferScene() {
        cardova::GameGlobal::resetStatics();
        platform::Services s;
        s.prefs = std::make_unique<platform::MemoryPreferenceStore>();
        auto remote = std::make_unique<platform::FakeRemoteConfig>();
        remote->set("EnableAd", true);
        s.remoteConfig = std::move(remote);
        auto fake = std::make_unique<platform::FakeAdvertClient>();
        ads = fake.get();
        s.adverts = std::move(fake);
        s.games = std::make_unique<platform::FakeGamesService>();
        s.connectivity = std::make_unique<platform::FakeConnectivityProbe>();
        engine = std::make_unique<platform::Engine>(std::move(s));
        cardova::content::registerScenes(*engine);
        engine->loadSceneNow("MenuScene");
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kStep);
    }
    platform::Button& button(const char* name) { return *engine->scene().find(name)->get<platform::Button>(); }
    // Opens the offer and earns the reward, so the next press collects.
    void readyToCollect() {
        cardova::SubScreenPopup::Instance()->dailyOffers->onAdClick(false);
        frames(40);
        ads->completeLoads();
        button("WatchButton").press();
        frames(2);
        ads->finishVideo(true);
        frames(2);
    }
    // Lets the collect's close and the tokens end.
    void settle() { frames(120); }
};

struct Counted {
    std::uint64_t allocations = 0;
    int frames = 0;
};

// Presses collect; counts from the frame after the press (the one that starts
// the count-up, the first token and the claim) to the count-up's last step.
Counted collect(OfferScene& scene, benchmark::State* state) {
    if (state) state->PauseTiming();
    scene.readyToCollect();
    const cardova::UserStatsManager& home = *cardova::SubScreenPopup::Instance()->homeHUD;
    const std::string final = std::to_string(cardova::Balance::saved().value_or(0) + 1000);
    scene.button("CollectButton").press();
    scene.frames(1);
    if (state) state->ResumeTiming();
    Counted c;
    const std::uint64_t before = bench::allocationCount();
    while (home.playerCoins->text != final && c.frames < 120) {
        scene.frames(1);
        ++c.frames;
    }
    c.allocations = bench::allocationCount() - before;
    if (state) state->PauseTiming();
    scene.settle();
    if (state) state->ResumeTiming();
    return c;
}

void BM_DailyOfferCollectFrames(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    OfferScene scene;
    // The first collect of a run may still grow the sequences' frame lists.
    const Counted first = collect(scene, nullptr);
    std::uint64_t allocations = 0;
    std::int64_t measured = 0;
    for (auto _ : state) {
        const Counted c = collect(scene, &state);
        allocations += c.allocations;
        measured += c.frames;
    }
    state.counters["first_collect_allocs"] = static_cast<double>(first.allocations);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(measured);
    state.counters["frames"] = static_cast<double>(measured) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(measured);
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_DailyOfferCollectFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
