// The cost of one engine frame over a scene the size of the menu scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::GameObject;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kPanels = 10;
constexpr int kPerPanel = 30;  // 10 panels of 1 + 29 items under one root: 301 objects
constexpr int kSequences = 20;
constexpr int kTweens = 20;

// A per-frame component like the countdown label: reads the clock, writes a field.
class Ticker : public platform::Component {
public:
    void Update() override { elapsed += platform::Time::deltaTime(); }
    float elapsed = 0;
};

// Owns a sequence that never ends: half wait a frame at a time, half in seconds.
class Looper : public platform::Component {
public:
    explicit Looper(bool seconds) : seconds_(seconds) {}
    void Start() override { StartCoroutine(loop()); }
    int steps = 0;

private:
    platform::Routine loop() {
        for (;;) {
            ++steps;
            if (seconds_)
                co_await platform::WaitForSeconds{0.1f};
            else
                co_await platform::NextFrame{};
        }
    }
    bool seconds_;
};

void buildMenuSizedScene(platform::Engine& engine, bool withWork) {
    engine.buildScene("Bench", [&](platform::Scene&) {
        GameObject& root = GameObject::create("Canvas");
        int loopers = 0;
        for (int p = 0; p < kPanels; ++p) {
            GameObject& panel = GameObject::create("Panel" + std::to_string(p), &root);
            panel.add<platform::Image>();
            if (p % 3 == 2) panel.SetActive(false);  // hidden screens, as in the menu scene
            for (int i = 0; i < kPerPanel - 1; ++i) {
                GameObject& item = GameObject::create("Item" + std::to_string(i), &panel);
                item.setLocalPosition({static_cast<float>(i * 10), static_cast<float>(p * 10), 0});
                if (i % 2)
                    item.add<platform::Text>().text = "123";
                else
                    item.add<platform::Image>();
                if (i % 7 == 0) item.add<Ticker>();
                if (withWork && p % 3 != 2 && i % 5 == 1 && loopers < kSequences) item.add<Looper>(loopers++ % 2 == 0);
            }
        }
    });
    engine.frame(kStep);  // Start runs: the sequences begin here
    if (!withWork) return;
    int tweens = 0;
    for (const auto& panel : engine.scene().roots().front()->children()) {
        for (const auto& item : panel->children()) {
            if (tweens == kTweens) break;
            // Long enough that none ends during the run: no tween starts inside the timed frames.
            if (tweens % 2)
                platform::tween::moveAnchoredX(*item, 500, 1e7f);
            else
                platform::tween::scale(*item, {2, 2, 1}, 1e7f);
            ++tweens;
        }
    }
    for (int i = 0; i < 120; ++i) engine.frame(kStep);  // settle the engine's lists
}

// Microseconds per frame of an engine set up by setup, timed here so the
// scene figures can be given relative to it in the same run.
template <class Setup>
double frameMicros(Setup&& setup) {
    platform::Engine engine;
    setup(engine);
    for (int i = 0; i < 1000; ++i) engine.frame(kStep);
    constexpr int kFrames = 100000;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) engine.frame(kStep);
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / kFrames;
}

void BM_EngineFrame_Empty(benchmark::State& state) {
    platform::Engine engine;
    engine.buildScene("Empty", [](platform::Scene&) {});
    engine.frame(kStep);
    bench::AllocationScope allocs;
    for (auto _ : state) engine.frame(kStep);
    allocs.report(state);
}
BENCHMARK(BM_EngineFrame_Empty);

// The target: a 300-object scene with 20 running sequences and 20 running
// tweens, in a frame where nothing new starts: <= 20 us and no allocation.
void BM_EngineFrame_MenuScene(benchmark::State& state) {
    const double empty = frameMicros([](platform::Engine& e) { e.buildScene("Empty", [](platform::Scene&) {}); });
    const double idle = frameMicros([](platform::Engine& e) { buildMenuSizedScene(e, false); });
    platform::Engine engine;
    buildMenuSizedScene(engine, true);
    if (engine.scheduler().running() != kSequences || engine.tweens().running() != kTweens) {
        state.SkipWithError("scene does not have the intended sequences and tweens");
        return;
    }
    bench::AllocationScope allocs;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) engine.frame(kStep);
    auto t1 = std::chrono::steady_clock::now();
    allocs.report(state);
    const double perFrame = std::chrono::duration<double, std::micro>(t1 - t0).count() /
                            static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(kPanels * kPerPanel + 1);
    state.counters["sequences"] = static_cast<double>(engine.scheduler().running());
    state.counters["tweens"] = static_cast<double>(engine.tweens().running());
    state.counters["us_per_frame"] = perFrame;
    state.counters["x_empty_frame"] = perFrame / empty;
    state.counters["x_idle_scene"] = perFrame / idle;  // the same objects with nothing running
}
BENCHMARK(BM_EngineFrame_MenuScene);

// The same scene without sequences or tweens: what they add.
void BM_EngineFrame_MenuSceneIdle(benchmark::State& state) {
    platform::Engine engine;
    buildMenuSizedScene(engine, false);
    bench::AllocationScope allocs;
    for (auto _ : state) engine.frame(kStep);
    allocs.report(state);
}
BENCHMARK(BM_EngineFrame_MenuSceneIdle);

// A frame that starts one sequence and one tween: what starting costs.
class Starter : public platform::Component {
public:
    void Update() override {
        StartCoroutine(twoFrames());
        platform::tween::moveLocalX(gameObject(), static_cast<float>(platform::Time::frameCount() % 100), 0.05f);
    }

private:
    platform::Routine twoFrames() {
        co_await platform::NextFrame{};
        co_await platform::NextFrame{};
    }
};

void BM_EngineFrame_MenuSceneStartingWork(benchmark::State& state) {
    platform::Engine engine;
    buildMenuSizedScene(engine, true);
    GameObject::create("Starter").add<Starter>();
    for (int i = 0; i < 120; ++i) engine.frame(kStep);
    bench::AllocationScope allocs;
    for (auto _ : state) engine.frame(kStep);
    allocs.report(state);
}
BENCHMARK(BM_EngineFrame_MenuSceneStartingWork);

}  // namespace
