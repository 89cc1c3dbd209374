// Opening the local leaderboard on boards of 11, 10,000 and 1,000,000 rows:
// the main loop's work of one opening (the top 10, the player's own rank
// below them, the overlay built), and the service's start on the big board.
// Beside each opening, in the same run: what counting the player's rank on
// the main loop costs on that board (as every opening did before the rank
// was counted off it), and how long after the start the first rank is ready.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/GameObject.h"
#include "platform/games/LocalGamesService.h"
#include "platform/ui/Text.h"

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

// Milliseconds of the rank query on the main connection, the mean of a few;
// `ahead` gets the rows it counts.
double rankCountedOnTheLoopMs(const fs::path& file, std::int64_t score, std::int64_t* ahead = nullptr) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* counting = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT (SELECT count(*) FROM scores WHERE board = ?1 AND score > ?2) + "
                       "(SELECT count(*) FROM scores WHERE board = ?1 AND score = ?2 AND player < ?3)",
                       -1, &counting, nullptr);
    constexpr int kRuns = 5;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i) {
        sqlite3_bind_text(counting, 1, kBoard.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int64(counting, 2, score);
        sqlite3_bind_blob(counting, 3, "me", 2, SQLITE_STATIC);
        sqlite3_step(counting);
        const std::int64_t counted = sqlite3_column_int64(counting, 0);
        benchmark::DoNotOptimize(counted);
        if (ahead) *ahead = counted;
        sqlite3_reset(counting);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / kRuns;
    sqlite3_finalize(counting);
    sqlite3_close(db);
    return ms;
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

// The rank on the player's row, in the top 10 or under it.
std::string rankShown(platform::Engine& engine) {
    std::string rank;
    for (int i = 0; i <= platform::LocalGamesService::kShownRows; ++i) {
        const std::string at = "LeaderboardRow" + std::to_string(i);
        const platform::GameObject* name = engine.scene().find(at + "Name");
        if (name && name->get<platform::Text>()->text == "me")
            rank = engine.scene().find(at + "Rank")->get<platform::Text>()->text;
    }
    return rank;
}

void BM_LeaderboardOpening(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    const int rows = static_cast<int>(state.range(0));
    const fs::path dir = benchDir(rows);
    const fs::path file = seededBoard(dir, rows);
    {
        platform::Engine engine;
        const auto t0 = std::chrono::steady_clock::now();
        platform::LocalGamesService games(settingsFor(file));
        // The file's check and the first count, off the loop: a player opens
        // the board some time after the start.
        const auto row = games.table().rowOf(kBoard, "me");
        state.counters["first_rank_after_start_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        engine.frame(1.0f / 60);
        double openedMs = 0;
        for (auto _ : state) {
            const auto opened = std::chrono::steady_clock::now();
            games.showLeaderboardUI();
            openedMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opened).count();
            state.PauseTiming();
            engine.frame(1.0f / 60);  // the overlay of the last opening goes at the frame's end
            state.ResumeTiming();
        }
        games.showLeaderboardUI();
        const std::string rank = rankShown(engine);
        const int want = rows / 2 + 1;  // "me" is half-way down
        state.counters["rank_shown_is_right"] = rank == std::to_string(want) ? 1 : 0;
        if (rank != std::to_string(want)) state.SkipWithError("the rank shown is not the player's");
        const double countMs = rankCountedOnTheLoopMs(file, row ? row->score : 0);
        const double openingMs = openedMs / static_cast<double>(state.iterations());
        state.counters["opening_ms"] = openingMs;
        state.counters["rank_counted_on_the_loop_ms"] = countMs;
        state.counters["x_counted_on_the_loop"] = countMs / openingMs;
    }
    fs::remove_all(dir);
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_LeaderboardOpening)->Arg(11)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The player climbs 1,000 coins (past 100 rows) before each opening, as after
// a won hand: the report's main-loop work (`report_ms`) and the opening after
// it, on the big board.
void BM_LeaderboardOpeningAfterAClimb(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    const int rows = static_cast<int>(state.range(0));
    const fs::path dir = benchDir(rows);
    const fs::path file = seededBoard(dir, rows);
    {
        platform::Engine engine;
        platform::LocalGamesService games(settingsFor(file));
        std::int64_t score = games.table().rowOf(kBoard, "me")->score;
        engine.frame(1.0f / 60);
        double reportMs = 0, openedMs = 0;
        for (auto _ : state) {
            state.PauseTiming();
            const auto reported = std::chrono::steady_clock::now();
            games.table().report(kBoard, "me", score += 1000);
            reportMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - reported).count();
            state.ResumeTiming();
            const auto opened = std::chrono::steady_clock::now();
            games.showLeaderboardUI();
            openedMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opened).count();
            state.PauseTiming();
            engine.frame(1.0f / 60);
            state.ResumeTiming();
        }
        engine.frame(1.0f / 60);
        std::int64_t ahead = -1;
        rankCountedOnTheLoopMs(file, score, &ahead);
        const bool right = rankShown(engine) == std::to_string(ahead + 1);
        state.counters["rank_shown_is_right"] = right ? 1 : 0;
        if (!right) state.SkipWithError("the rank shown is not the player's");
        const auto n = static_cast<double>(state.iterations());
        state.counters["report_ms"] = reportMs / n;
        state.counters["opening_ms"] = openedMs / n;
    }
    fs::remove_all(dir);
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_LeaderboardOpeningAfterAClimb)->Arg(1000000)->Iterations(2000)->Unit(benchmark::kMillisecond);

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
