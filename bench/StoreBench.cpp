// What saving costs: SetInt on the desktop file store against the memory
// store, and the frame that saves a settled hand with the file free and with
// another program holding its lock.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "AllocationCounter.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "player/HandHistory.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A scratch folder removed when the benchmark ends.
struct ScratchDir {
    ScratchDir() {
        static std::atomic<int> n{0};
        path = fs::temp_directory_path() /
               ("cardova-storebench-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchDir() { fs::remove_all(path); }
    fs::path path;
};

double memorySetIntMicros() {
    platform::MemoryPreferenceStore store;
    constexpr int kSets = 200000;
    auto t0 = Clock::now();
    for (int i = 0; i < kSets; ++i) store.setInt("PLAYERCOIN", i);
    auto t1 = Clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / kSets;
}

void BM_Store_SetInt_Memory(benchmark::State& state) {
    platform::MemoryPreferenceStore store;
    int v = 0;
    bench::AllocationScope allocs;
    for (auto _ : state) store.setInt("PLAYERCOIN", ++v);
    allocs.report(state);
}
BENCHMARK(BM_Store_SetInt_Memory);

// One set committed as its own transaction in the WAL journal.
void BM_Store_SetInt_Sqlite(benchmark::State& state) {
    const double memory = memorySetIntMicros();
    ScratchDir dir;
    auto store = platform::SqlitePreferenceStore::open(dir.path / "cardova.db");
    if (!store->persistent()) {
        state.SkipWithError("store could not be opened");
        return;
    }
    int v = 0;
    bench::AllocationScope allocs;
    auto t0 = Clock::now();
    for (auto _ : state) {
        store->setInt("PLAYERCOIN", ++v);
        store->commit();
    }
    auto t1 = Clock::now();
    allocs.report(state);
    const double perSet =
        std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(state.iterations());
    state.counters["us_per_set"] = perSet;
    state.counters["x_memory_store"] = perSet / memory;
}
BENCHMARK(BM_Store_SetInt_Sqlite);

// The keys a won natural blackjack changes in its frame.
const char* const kSettlementKeys[] = {"MATCHESPLAYED", "MATCHESBALCKJACK", "MATCHESWON", "MISSION_1", "MISSION_2",
                                       "MISSION_3",     "PLAYERXP",         "PLAYERCOIN"};

// An engine on a file store whose every frame saves a settlement; with
// `locked`, another connection holds the file's write lock throughout.
class SettlementFrames {
public:
    // history: the frame also keeps the hand in the hand history, as the table does.
    explicit SettlementFrames(bool locked, bool history = false) : history_(history) {
        const fs::path file = dir_.path / "cardova.db";
        { platform::SqlitePreferenceStore::open(file)->setInt("PLAYERCOIN", 2000); }
        if (locked) {
            sqlite3_open(file.c_str(), &other_);
            sqlite3_exec(other_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        }
        platform::Services services;
        services.prefs = platform::SqlitePreferenceStore::open(file);
        engine_ = std::make_unique<platform::Engine>(std::move(services));
    }
    ~SettlementFrames() {
        if (other_) {
            sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other_);
        }
        engine_.reset();
    }
    // One frame that settles a hand; returns its time in microseconds.
    double frame() {
        const int v = ++value_;
        engine_->mainThread().post([v, history = history_] {
            for (const char* key : kSettlementKeys) platform::PlayerPrefs::SetInt(key, v);
            if (history) {
                cardova::HandRecord h{"2026-12-23T10:00:00Z", 20, "10S 9H", "9D 8C", "win", 30, v, 1, 1};
                cardova::handHistory::add(cardova::handHistory::table(), h);
            }
        });
        const auto t0 = Clock::now();
        engine_->frame(1.0f / 60.0f);
        return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    }

private:
    ScratchDir dir_;
    sqlite3* other_ = nullptr;
    std::unique_ptr<platform::Engine> engine_;
    int value_ = 0;
    bool history_ = false;
};

struct FrameTimes {
    double mean = 0, worst = 0;
};

FrameTimes settlementFrames(bool locked, int frames, bool history = false) {
    SettlementFrames run(locked, history);
    FrameTimes t;
    for (int i = 0; i < frames; ++i) {
        const double us = run.frame();
        t.mean += us;
        t.worst = std::max(t.worst, us);
    }
    t.mean /= frames;
    return t;
}

// arg 0: the file is free; arg 1: another program holds its lock. The locked
// run also measures an unlocked baseline in the same process, and reports how
// far above it a locked frame goes (the mark: within 1 ms).
void BM_Store_SettlementFrame(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    const bool locked = state.range(0) == 1;
    constexpr int kBaselineFrames = 2000;
    const FrameTimes baseline = settlementFrames(false, kBaselineFrames);
    SettlementFrames run(locked);
    double total = 0, worst = 0;
    int slow = 0;
    for (auto _ : state) {
        const double us = run.frame();
        total += us;
        worst = std::max(worst, us);
        slow += us > 1000.0 ? 1 : 0;
    }
    state.counters["frames_over_1ms"] = slow;
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = mean;
    state.counters["us_worst_frame"] = worst;
    state.counters["us_unlocked_baseline"] = baseline.mean;
    state.counters["ms_over_unlocked"] = (mean - baseline.mean) / 1000.0;
    state.counters["ms_worst_over_unlocked_worst"] = (worst - baseline.worst) / 1000.0;
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_Store_SettlementFrame)->Arg(0)->Arg(1)->ArgName("locked")->Iterations(3000);

// The settling frame that also keeps the hand's record in the same commit,
// against the same frame without it, both timed in this run.
void BM_Store_SettlementFrameWithHistory(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    const FrameTimes without = settlementFrames(false, 3000);
    SettlementFrames run(false, true);
    double total = 0;
    for (auto _ : state) total += run.frame();
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = mean;
    state.counters["us_without_history"] = without.mean;
    state.counters["x_without_history"] = mean / without.mean;
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_Store_SettlementFrameWithHistory)->Iterations(3000);

}  // namespace
