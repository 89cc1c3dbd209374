// Drawing one frame of the table, mid-hand, with SDL's software renderer at
// the window's default 540 x 960: the headless screenshot path, and the
// window's path where no accelerated renderer is available.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "AllocationCounter.h"
#include "app/ButtonLocator.h"
#include "app/GameArt.h"
#include "app/GameHost.h"
#include "app/HeadlessScreen.h"
#include "platform/Log.h"

namespace {

using cardova::app::ButtonLocator;

constexpr float kStep = 1.0f / 60.0f;

void wait(cardova::app::GameHost& host, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) host.step(kStep);
}

void BM_Render_TableFrame_Software540x960(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    auto dir = std::filesystem::temp_directory_path() / ("cardova-bench-" + std::to_string(::getpid()));
    {
        cardova::app::Options options;
        options.dataDir = dir;
        options.seed = 11;
        cardova::app::GameArt art;
        cardova::app::GameHost host(options, cardova::app::GameHost::gameSetup());
        auto& scene = host.engine().scene();
        wait(host, 2.5);  // through the splash to the home screen
        if (ButtonLocator::press(scene, "PlayButton") != ButtonLocator::Outcome::Pressed)
            state.SkipWithError("no home screen after the splash");
        wait(host, 1);
        if (ButtonLocator::press(scene, "DealButton") != ButtonLocator::Outcome::Pressed)
            state.SkipWithError("the table would not deal");
        wait(host, 3);
        cardova::app::HeadlessScreen screen(art, 540, 960);
        screen.draw(scene, 0);  // pictures and labels painted once, as after the first frame
        bench::AllocationScope allocations;
        for (auto _ : state) {
            screen.draw(scene, host.engine().clock().now());
            benchmark::ClobberMemory();
        }
        allocations.report(state);
        state.counters["elements"] = screen.renderer()->lastStats().elements;
        state.counters["copies"] = screen.renderer()->lastStats().copies;
    }
    std::filesystem::remove_all(dir);
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_Render_TableFrame_Software540x960)->Unit(benchmark::kMillisecond);

}  // namespace
