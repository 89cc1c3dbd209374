// A score report to the local leaderboard: it is written on the main loop
// after every coin change, so it must stay far below a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include <sqlite3.h>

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

// The same while another program holds the file's write lock: the report
// fails, and must do so without waiting for the lock.
void BM_LeaderboardReportWhileHeld(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    auto dir = std::filesystem::temp_directory_path() / ("cardova-bench-lbh-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        const auto file = platform::leaderboardFileIn(dir);
        auto table = platform::LeaderboardTable::open(file);
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        std::int64_t score = 0;
        for (auto _ : state) benchmark::DoNotOptimize(table->report("cardova_coins", "player7", ++score));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LeaderboardReportWhileHeld)->Unit(benchmark::kMicrosecond);

}  // namespace
