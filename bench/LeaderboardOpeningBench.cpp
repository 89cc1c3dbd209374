// Opening the local leaderboard on boards of 11, 10,000 and 1,000,000 rows:
// the main loop's work of one opening (the top 10, the player's own rank
// below them, the overlay built), and the service's start on the big board.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/games/LocalGamesService.h"

namespace {

namespace fs = std::filesystem;
const std::string kBoard = "cardova_coins";

// A board of `rows` players written as the service keeps them; the local
// player ("me") is half-way down, so neither end of the board is favoured.
fs::path seededBoard(const fs::path& dir, int rows) {
    const fs::path file = platform::leaderboardFileIn(dir);
    fs::create_directories(dir);
    if (fs::exists(file)) return file;
    { auto made = platform::LeaderboardTable::open(file); }  // the service's own schema
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO scores(board, player, score) VALUES(?1, ?2, ?3)", -1, &put, nullptr);
    for (int i = 0; i < rows; ++i) {
        const std::string player = i == rows / 2 ? "me" : "player" + std::to_string(i);
        sqlite3_bind_text(put, 1, kBoard.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_blob(put, 2, player.data(), static_cast<int>(player.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(put, 3, static_cast<sqlite3_int64>(rows - i) * 10);
        sqlite3_step(put);
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return file;
}

fs::path benchDir(int rows) {
    return fs::temp_directory_path() / ("cardova-bench-board-" + std::to_string(::getpid()) + "-" + std::to_string(rows));
}

platform::LocalGamesSettings settingsFor(const fs::path& file) {
    platform::LocalGamesSettings s;
    s.file = file;
    s.playerName = "me";
    s.leaderboardId = kBoard;
    return s;
}

void BM_LeaderboardOpening(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    const int rows = static_cast<int>(state.range(0));
    const fs::path dir = benchDir(rows);
    {
        platform::Engine engine;
        platform::LocalGamesService games(settingsFor(seededBoard(dir, rows)));
        engine.frame(1.0f / 60);
        for (auto _ : state) {
            games.showLeaderboardUI();
            state.PauseTiming();
            engine.frame(1.0f / 60);  // the overlay of the last opening goes at the frame's end
            state.ResumeTiming();
        }
        state.counters["shows_own_row"] = games.table().rowOf(kBoard, "me") ? 1 : 0;
    }
    fs::remove_all(dir);
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_LeaderboardOpening)->Arg(11)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The service's construction, which the start-up waits for, on a small and
// on a big board in the same run.
void BM_LeaderboardServiceStart(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    const fs::path small = seededBoard(benchDir(11), 11), big = seededBoard(benchDir(1000000), 1000000);
    double smallMs = 0, bigMs = 0;
    for (auto _ : state) {
        for (auto [file, ms] : {std::pair{&small, &smallMs}, std::pair{&big, &bigMs}}) {
            const auto t0 = std::chrono::steady_clock::now();
            platform::LocalGamesService games(settingsFor(*file));
            *ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        }
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["start_11_rows_ms"] = smallMs / n;
    state.counters["start_1000000_rows_ms"] = bigMs / n;
    state.counters["x_small_board"] = bigMs / (smallMs > 0 ? smallMs : 1);
    fs::remove_all(benchDir(11));
    fs::remove_all(benchDir(1000000));
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_LeaderboardServiceStart)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
