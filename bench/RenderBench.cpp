// Drawing one frame of the table, mid-hand, with SDL's software renderer at
// the window's default 540 x 960: the headless screenshot path, and the
// window's path where no accelerated renderer is available.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "AllocationCounter.h"
#include "app/ButtonLocator.h"
#include "app/GameArt.h"
#include "app/GameHost.h"
#include "app/HeadlessScreen.h"
#include "platform/Log.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SoftwareTarget.h"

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

// The frames of a deal as the window and the page draw them: into a picture that
// keeps what was drawn, only where the frame changed, with the cards painted ahead
// while the table waited. At the page's 780 x 1688 (a phone's 390 x 844 at twice its
// pixels), so the figure stands beside the browser's for the same moment. The time
// is the deal's 2.5 s of frames drawn; the counters are per drawn frame.
void BM_Render_DealFrames_Partial780x1688(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    auto dir = std::filesystem::temp_directory_path() / ("cardova-bench-deal-" + std::to_string(::getpid()));
    double drawn = 0, slowest = 0, seconds = 0;
    for (auto _ : state) {
        cardova::app::Options options;
        options.dataDir = dir;
        options.seed = 11;
        cardova::app::GameArt art;
        cardova::app::GameHost host(options, cardova::app::GameHost::gameSetup());
        auto& scene = host.engine().scene();
        platform::render::SoftwareTarget target(780, 1688);
        platform::render::SceneRenderer screen(target.renderer(), art.pictures(), art.fonts());
        screen.setOutputKeepsPicture(true);
        cardova::app::GameArt::paintAhead(screen);
        auto frame = [&] {
            host.step(kStep);
            screen.drawIfChanged(scene, host.engine().clock().now());
        };
        for (int i = 0; i < 150; ++i) frame();  // through the splash to the home screen
        if (ButtonLocator::press(scene, "PlayButton") != ButtonLocator::Outcome::Pressed)
            state.SkipWithError("no home screen after the splash");
        for (int i = 0; i < 60; ++i) frame();
        while (screen.paintAhead()) {
        }
        if (ButtonLocator::press(scene, "DealButton") != ButtonLocator::Outcome::Pressed)
            state.SkipWithError("the table would not deal");
        double spent = 0;
        for (int i = 0; i < 150; ++i) {
            host.step(kStep);
            const auto start = std::chrono::steady_clock::now();
            const bool drew = screen.drawIfChanged(scene, host.engine().clock().now());
            SDL_RenderFlush(target.renderer());
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            spent += s;
            if (drew) {
                drawn += 1;
                seconds += s;
                slowest = std::max(slowest, s);
            }
        }
        state.SetIterationTime(spent);
    }
    state.counters["frames_drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
    state.counters["ms_per_drawn_frame"] = drawn > 0 ? seconds * 1000 / drawn : 0;
    state.counters["ms_slowest_frame"] = slowest * 1000;
    std::filesystem::remove_all(dir);
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_Render_DealFrames_Partial780x1688)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The frame the table opens in, from PLAY on the home screen, as the window and the page draw
// it (780 x 1688, only what changed). Argument 1: the home screen idled first, painting the
// table and the cards ahead as the window loop does in frames that show nothing new;
// 0: no painting ahead, as before (the baseline). The time is the slowest frame's draw.
void BM_Render_TableOpening_Partial780x1688(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    auto dir = std::filesystem::temp_directory_path() / ("cardova-bench-open-" + std::to_string(::getpid()));
    const bool ahead = state.range(0) != 0;
    double slowest = 0;
    int painted = 0, labels = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);  // each time a first visit to the table
        cardova::app::Options options;
        options.dataDir = dir;
        options.seed = 11;
        cardova::app::GameArt art;
        cardova::app::GameHost host(options, cardova::app::GameHost::gameSetup());
        auto& scene = host.engine().scene();
        platform::render::SoftwareTarget target(780, 1688);
        platform::render::SceneRenderer screen(target.renderer(), art.pictures(), art.fonts());
        screen.setOutputKeepsPicture(true);
        if (ahead) cardova::app::GameArt::paintAhead(screen);
        for (int i = 0; i < 150; ++i) {  // through the splash to the home screen
            host.step(kStep);
            screen.drawIfChanged(scene, host.engine().clock().now());
        }
        while (screen.paintAhead()) {
        }
        if (ButtonLocator::press(scene, "PlayButton") != ButtonLocator::Outcome::Pressed)
            state.SkipWithError("no home screen after the splash");
        double worst = 0;
        for (int i = 0; i < 60; ++i) {
            host.step(kStep);
            const auto start = std::chrono::steady_clock::now();
            const bool drew = screen.drawIfChanged(scene, host.engine().clock().now());
            SDL_RenderFlush(target.renderer());
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (drew && s > worst) {
                worst = s;
                painted = screen.lastStats().painted;
                labels = screen.lastStats().labels;
            }
        }
        state.SetIterationTime(worst);
        slowest = std::max(slowest, worst);
    }
    std::filesystem::remove_all(dir);
    state.counters["ms_slowest_frame"] = slowest * 1000;
    state.counters["pictures_painted"] = painted;
    state.counters["labels_made"] = labels;
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_Render_TableOpening_Partial780x1688)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
