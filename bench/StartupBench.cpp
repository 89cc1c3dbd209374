// Start-up to the first drawn frame (the splash): headless in this process
// (art, engine, the first scene, one frame, one draw); as the real program,
// headless and in a window with sound, whose peak memory the kernel reports
// for the child; and the peak memory of a headless run that opens every screen.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/GameArt.h"
#include "app/GameHost.h"
#include "app/HeadlessScreen.h"
#include "platform/Log.h"

namespace {

std::filesystem::path scratch() {
    return std::filesystem::temp_directory_path() / ("cardova-bench-start-" + std::to_string(::getpid()));
}

std::filesystem::path binary() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "cardova"; }

// Deployment settings that point nowhere beyond this machine, beside the saved
// game. The remote settings are fetched, as in a real start, from the file
// shipped beside the program.
std::string localConfig() {
    auto dir = std::filesystem::temp_directory_path() / ("cardova-bench-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / "local.json";
    std::ofstream(file) << R"({"storeLink": "", "storeWebLink": "", "privacyPolicyUrl": "", "termsUrl": "",)"
                        << R"( "probeAddress": ""})";
    return file.string();
}

// Runs the program headless with these arguments after a fresh data folder
// and the local settings; its exit code, and its peak memory into peakKb.
int runHeadless(const std::filesystem::path& program, const std::string& config,
                std::initializer_list<const char*> args, long& peakKb) {
    pid_t pid = fork();
    if (pid == 0) {
        std::string dir = scratch().string();
        ::freopen("/dev/null", "w", stderr);
        std::vector<const char*> argv{"cardova"};
        argv.insert(argv.end(), args);
        for (const char* a : {"--data-dir", dir.c_str(), "--config", config.c_str()}) argv.push_back(a);
        argv.push_back(nullptr);
        execv(program.c_str(), const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    peakKb = std::max(peakKb, usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_Startup_FirstFrame_InProcess(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    for (auto _ : state) {
        std::filesystem::remove_all(scratch());  // a first run: no saved game yet
        cardova::app::Options options;
        options.dataDir = scratch();
        cardova::app::GameArt art;
        cardova::app::GameHost host(options, cardova::app::GameHost::gameSetup());
        cardova::app::HeadlessScreen screen(art, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        host.step(1.0f / 60);
        screen.draw(host.engine().scene(), 0);
    }
    std::filesystem::remove_all(scratch());
    platform::Log::setSink(nullptr);
}
// A small window, and a phone's canvas at the browser's pixel-ratio cap (390x844 CSS pixels at 2).
BENCHMARK(BM_Startup_FirstFrame_InProcess)->Args({540, 960})->Args({780, 1688})->Unit(benchmark::kMillisecond);

// `cardova --headless --frames 1`: the whole process, from exec to exit after its first drawn frame.
void BM_Startup_Program(benchmark::State& state) {
    const auto binary = ::binary();
    if (!std::filesystem::exists(binary)) {
        state.SkipWithError("no cardova binary beside the benchmarks");
        return;
    }
    long peakKb = 0;
    const std::string config = localConfig();
    for (auto _ : state) {
        std::filesystem::remove_all(scratch());
        if (runHeadless(binary, config, {"--headless", "--frames", "1"}, peakKb) != 0) state.SkipWithError("cardova failed");
    }
    std::filesystem::remove_all(scratch());
    state.counters["peak_rss_mb"] = peakKb / 1024.0;
}
BENCHMARK(BM_Startup_Program)->Unit(benchmark::kMillisecond)->UseRealTime();

// `cardova --frames 1` in a window (SDL's dummy video and audio drivers), so with
// the sound device, the short clips and the music worker: the wall time from
// exec to the log line the window writes once its first frame is presented.
// The benchmark's own time runs on to the exit.
void BM_Startup_WindowFirstFrame(benchmark::State& state) {
    const auto program = binary();
    const std::string config = localConfig();
    double firstFrameMs = 0, worstMs = 0;
    long peakKb = 0;
    int runs = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(scratch());
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = fork();
        if (pid == 0) {
            dup2(out[1], 2);
            close(out[0]);
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::string dir = scratch().string();
            execl(program.c_str(), "cardova", "--frames", "1", "--data-dir", dir.c_str(), "--config", config.c_str(),
                  nullptr);
            _exit(127);
        }
        close(out[1]);
        std::string seen;
        char buf[512];
        double at = -1;
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
            seen.append(buf, static_cast<std::size_t>(n));
            if (at < 0 && seen.find("first frame shown") != std::string::npos)
                at = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        close(out[0]);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at < 0) {
            state.SkipWithError("cardova failed or drew no frame");
            return;
        }
        firstFrameMs += at;
        worstMs = std::max(worstMs, at);
        peakKb = std::max(peakKb, usage.ru_maxrss);
        ++runs;
    }
    std::filesystem::remove_all(scratch());
    state.counters["first_frame_ms"] = runs ? firstFrameMs / runs : 0;
    state.counters["worst_first_frame_ms"] = worstMs;
    state.counters["peak_rss_mb"] = peakKb / 1024.0;
}
BENCHMARK(BM_Startup_WindowFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// A headless run that goes through the splash and opens every screen in turn,
// then plays a hand: the most memory the whole process held.
void BM_Startup_EveryScreenPeakMemory(benchmark::State& state) {
    const auto program = binary();
    const std::string config = localConfig();
    const auto script = std::filesystem::temp_directory_path() / ("cardova-bench-screens-" + std::to_string(::getpid()));
    // Each popup in turn; a press of a name goes to the one shown.
    std::ofstream(script) << "waitfor PlayButton\n"
                             "press ProfileButton\nwait 0.6\npress HistoryButton\nwait 0.6\npress CloseButton\nwait 0.6\n"
                             "press CloseButton\nwait 0.6\n"
                             "press MissionButton\nwait 0.6\npress ContinueButton\nwait 0.6\n"
                             "press SettingsButton\nwait 0.6\npress EditNameButton\nwait 0.2\npress SaveNameButton\n"
                             "press CloseButton\nwait 0.6\n"
                             "press HelpButton\nwait 0.6\npress HelpNextButton\npress HelpNextButton\npress HelpNextButton\n"
                             "press CloseButton\nwait 0.6\n"
                             "press AdButton\nwait 0.6\npress CloseButton\nwait 0.6\n"
                             "press ShopButton\nwait 0.6\npress CloseButton\nwait 0.6\n"
                             "press SocialButton\nwait 0.6\npress CloseButton\nwait 0.6\n"
                             "press QuitButton\nwait 0.6\npress CancelButton\nwait 0.6\n"
                             "press PlayButton\nwait 1\npress DealButton\nwait 3\n";
    long peakKb = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(scratch());
        if (runHeadless(program, config, {"--script", script.c_str()}, peakKb) != 0) {
            state.SkipWithError("the script failed: some screen could not be opened");
            return;
        }
    }
    std::filesystem::remove_all(scratch());
    std::filesystem::remove(script);
    state.counters["peak_rss_mb"] = peakKb / 1024.0;
}
BENCHMARK(BM_Startup_EveryScreenPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
