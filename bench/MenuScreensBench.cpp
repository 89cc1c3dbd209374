// The menu scene with every screen built: the cost of a frame where nothing
// moves, and of the frame in which a popup opens.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "AllocationCounter.h"
#include "content/Scenes.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "player/GameGlobal.h"
#include "player/LevelUpScript.h"
#include "player/MissionsScreen.h"
#include "screens/ExitScript.h"
#include "screens/PopupScript.h"
#include "screens/SubScreenPopup.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

std::unique_ptr<platform::Engine> menuScene() {
    cardova::GameGlobal::resetStatics();
    platform::Services services;
    services.prefs = std::make_unique<platform::MemoryPreferenceStore>();
    services.random = std::make_unique<platform::StdRandom>(11);
    auto engine = std::make_unique<platform::Engine>(std::move(services));
    cardova::content::registerScenes(*engine);
    engine->loadSceneNow("MenuScene");
    for (int i = 0; i < 600; ++i) engine->frame(kStep);  // every start-up step and slide has ended
    return engine;
}

double emptyFrameMicros() {
    platform::Engine engine;
    engine.buildScene("Empty", [](platform::Scene&) {});
    for (int i = 0; i < 1000; ++i) engine.frame(kStep);
    constexpr int kFrames = 100000;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) engine.frame(kStep);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / kFrames;
}

// Target: <= 5 us and no allocation, with the home screen shown and every popup built.
void BM_MenuScene_IdleFrame(benchmark::State& state) {
    const double empty = emptyFrameMicros();
    auto engine = menuScene();
    bench::AllocationScope allocs;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) engine->frame(kStep);
    const auto t1 = std::chrono::steady_clock::now();
    allocs.report(state);
    const double perFrame =
        std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = perFrame;
    state.counters["x_empty_frame"] = perFrame / empty;
}
BENCHMARK(BM_MenuScene_IdleFrame);

// Target: <= 20 us. Each timed frame opens one popup (the call and the frame
// that grows it); closing it and letting it settle is not timed.
template <class Open, class Close>
void popupOpeningFrame(benchmark::State& state, Open open, Close close) {
    auto engine = menuScene();
    cardova::SubScreenPopup& hub = *cardova::SubScreenPopup::Instance();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const bench::AllocationScope allocs;
        const auto t0 = std::chrono::steady_clock::now();
        open(hub);
        engine->frame(kStep);
        const auto t1 = std::chrono::steady_clock::now();
        allocations += allocs.count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        close(hub);
        for (int i = 0; i < 90; ++i) engine->frame(kStep);
    }
    state.counters["allocs_per_open"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_MenuScene_ExitPopupOpeningFrame(benchmark::State& state) {
    popupOpeningFrame(
        state, [](cardova::SubScreenPopup& hub) { hub.exitScript->OpenScreen(); },
        [](cardova::SubScreenPopup& hub) { hub.exitScript->closeScreen(); });
}
BENCHMARK(BM_MenuScene_ExitPopupOpeningFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_MenuScene_MissionsOpeningFrame(benchmark::State& state) {
    popupOpeningFrame(
        state, [](cardova::SubScreenPopup& hub) { hub.missionScreen->gameObject().SetActive(true); },
        [](cardova::SubScreenPopup& hub) { hub.missionScreen->closeScreen(); });
}
BENCHMARK(BM_MenuScene_MissionsOpeningFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
