// Start-up to the first drawn frame, headless: in this process (art, engine,
// the menu scene, one frame, one draw), and as the real program, whose peak
// memory the kernel reports for the child.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/GameArt.h"
#include "app/GameHost.h"
#include "app/HeadlessScreen.h"
#include "platform/Log.h"

namespace {

std::filesystem::path scratch() {
    return std::filesystem::temp_directory_path() / ("cardova-bench-start-" + std::to_string(::getpid()));
}

void BM_Startup_FirstFrame_InProcess(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    for (auto _ : state) {
        std::filesystem::remove_all(scratch());  // a first run: no saved game yet
        cardova::app::Options options;
        options.dataDir = scratch();
        cardova::app::GameArt art;
        cardova::app::GameHost host(options, cardova::app::GameHost::gameSetup());
        cardova::app::HeadlessScreen screen(art, 540, 960);
        host.step(1.0f / 60);
        screen.draw(host.engine().scene(), 0);
    }
    std::filesystem::remove_all(scratch());
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_Startup_FirstFrame_InProcess)->Unit(benchmark::kMillisecond);

// `cardova --headless --frames 1`: the whole process, from exec to exit after its first drawn frame.
void BM_Startup_Program(benchmark::State& state) {
    auto binary = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "cardova";
    if (!std::filesystem::exists(binary)) {
        state.SkipWithError("no cardova binary beside the benchmarks");
        return;
    }
    long peakKb = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(scratch());
        pid_t pid = fork();
        if (pid == 0) {
            std::string dir = scratch().string();
            ::freopen("/dev/null", "w", stderr);
            execl(binary.c_str(), "cardova", "--headless", "--frames", "1", "--data-dir", dir.c_str(), nullptr);
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("cardova failed");
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    std::filesystem::remove_all(scratch());
    state.counters["peak_rss_mb"] = peakKb / 1024.0;
}
BENCHMARK(BM_Startup_Program)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
