// Headless memory over a long run: the peak of a process that plays 1,000
// hands against one that plays 50,000. Each is a process started afresh (no
// page of the benchmark's own is counted) that plays as the headless game
// does: the saved game in a file, the game's own clients, the heap set as the
// program sets it, and the clock waiting for each hand's rating. Both deal
// the same cards from the same seed and rate the same moves, so the longer
// run's first 1,000 hands are the shorter run. Whatever a run keeps per hand
// (the clips played, the ratings, the history, the advisor's tables, the
// scores reported) must stop growing.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "HandsPeak.h"
#include "TableScene.h"
#include "app/GameClients.h"
#include "app/HeapSettings.h"
#include "platform/web/OfflineWebClient.h"
#include "platform/prefs/SqlitePreferenceStore.h"

extern char** environ;

namespace bench {

namespace {

// The process's peak resident memory in kB (VmHWM).
long peakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Plays `hands` hands in a process of its own and gives its peak in kB, or -1.
long peakAfterHands(int hands) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("cardova-bench-hands-" + std::to_string(::getpid()) + "-" + std::to_string(hands));
    fs::remove_all(dir);
    fs::create_directories(dir);
    int out[2];
    if (::pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string count = std::to_string(hands), where = dir.string();
    char* argv[] = {const_cast<char*>("cardova_bench"), const_cast<char*>(kHandsPeakFlag), const_cast<char*>(count.c_str()),
                    const_cast<char*>(where.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string said;
    char buf[64];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (spawned == 0) ::waitpid(pid, &status, 0);
    fs::remove_all(dir);
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || said.empty()) return -1;
    return std::stol(said);
}

void BM_HeadlessPeakMemoryOverHands(benchmark::State& state) {
    long few = -1, many = -1;
    for (auto _ : state) {
        few = peakAfterHands(1000);
        many = peakAfterHands(50000);
    }
    if (few <= 0 || many <= 0) {
        state.SkipWithError("a child run did not report its peak");
        return;
    }
    state.counters["peak_1000_hands_mb"] = static_cast<double>(few) / 1024.0;
    state.counters["peak_50000_hands_mb"] = static_cast<double>(many) / 1024.0;
    state.counters["x_1000_hands"] = static_cast<double>(many) / static_cast<double>(few);
}
BENCHMARK(BM_HeadlessPeakMemoryOverHands)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int handsPeakChild(int hands, const char* dataDir) {
    cardova::app::settleHeap();
    {
        platform::Log::setSink([](platform::LogLevel, std::string_view) {});
        // The game's own clients (the leaderboard in a file beside the saved game), nothing fetched.
        cardova::app::Options options;
        options.dataDir = dataDir;
        platform::Services services;
        services.settings.probeAddress = "";
        services.settings.remoteSettingsSource = "";
        services.prefs = platform::SqlitePreferenceStore::open(options.dataFolder() / "cardova.db");
        cardova::app::installGameClients(services, options, {std::make_unique<platform::OfflineWebClient>(), {}, {}, {}});
        TableScene scene(std::move(services));
        for (int i = 0; i < hands; ++i) {
            scene.playHand();
            if (!scene.untilRated()) return 1;
        }
    }
    std::printf("%ld\n", peakKb());
    return 0;
}

}  // namespace bench
