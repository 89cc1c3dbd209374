// A score report to the local leaderboard: it is written on the main loop
// after every coin change, so it must stay far below a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/games/LeaderboardTable.h"

namespace {

void BM_LeaderboardReport(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    auto dir = std::filesystem::temp_directory_path() / ("cardova-bench-lb-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        auto table = platform::LeaderboardTable::open(platform::leaderboardFileIn(dir));
        for (int i = 0; i < 100; ++i) table->report("cardova_coins", "player" + std::to_string(i), i * 10);
        std::int64_t score = 0;
        for (auto _ : state) benchmark::DoNotOptimize(table->report("cardova_coins", "player7", ++score));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LeaderboardReport)->Unit(benchmark::kMicrosecond);

}  // namespace
