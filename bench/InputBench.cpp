// The cost of the player's input at the table, mid-hand, with the profile open
// over it: every key and tap is checked against the shown screen (what is
// covered, off the canvas, under the popup) in the frame it is delivered.
// Reported against a frame of the same scene without input, timed in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "AllocationCounter.h"
#include "app/ButtonLocator.h"
#include "app/GameHost.h"
#include "app/InputRouter.h"
#include "platform/Log.h"

namespace {

using cardova::app::ButtonLocator;
constexpr float kStep = 1.0f / 60.0f;

void BM_Input_KeyAndTapUnderTheProfile(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    auto dir = std::filesystem::temp_directory_path() / ("cardova-bench-input-" + std::to_string(::getpid()));
    do {
        cardova::app::Options options;
        options.dataDir = dir;
        options.seed = 11;
        cardova::app::GameHost host(options, cardova::app::GameHost::gameSetup());
        auto wait = [&](double seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) host.step(kStep);
            return true;
        };
        // The splash loads the menu scene: each press looks at the scene shown then.
        auto pressWhenShown = [&](const char* name) {
            std::string why;
            for (int frame = 0; frame < 10 * 60; ++frame, host.step(kStep))
                if (ButtonLocator::press(host.engine().scene(), name, &why) == ButtonLocator::Outcome::Pressed) return true;
            state.SkipWithError((std::string(name) + " could not be pressed: " + why).c_str());
            return false;
        };
        // Mid-hand, the table panel opens the profile over the table.
        const bool ready = pressWhenShown("PlayButton") && wait(1) && pressWhenShown("DealButton") && wait(3) &&
                           pressWhenShown("TableHUD") && wait(1);
        if (!ready) break;
        cardova::app::InputRouter input(host.engine());

        // A frame alone, the baseline.
        const int baseFrames = 2000;
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < baseFrames; ++i) host.step(kStep);
        const double frameUs =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / baseFrames;

        bench::AllocationScope allocations;
        auto t1 = std::chrono::steady_clock::now();
        for (auto _ : state) {
            // Enter, then a tap on the deal button: both stopped by the profile.
            input.keyDown(SDLK_RETURN);
            input.keyUp(SDLK_RETURN);
            input.pointerDown({345, -710});
            input.pointerUp({345, -710});
            host.step(kStep);
        }
        const double inputUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t1).count() /
                               static_cast<double>(state.iterations());
        allocations.report(state);
        state.counters["us_per_frame"] = inputUs;
        state.counters["frame_alone_us"] = frameUs;
        state.counters["x_frame_alone"] = inputUs / frameUs;
    } while (false);
    std::filesystem::remove_all(dir);
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_Input_KeyAndTapUnderTheProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
