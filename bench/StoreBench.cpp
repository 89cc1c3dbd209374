// What one saved change costs: SetInt on the desktop file store against the memory store.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "AllocationCounter.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace {
namespace fs = std::filesystem;

// A scratch folder removed when the benchmark ends.
struct ScratchDir {
    ScratchDir() : path(fs::temp_directory_path() / ("cardova-storebench-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchDir() { fs::remove_all(path); }
    fs::path path;
};

double memorySetIntMicros() {
    platform::MemoryPreferenceStore store;
    constexpr int kSets = 200000;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kSets; ++i) store.setInt("PLAYERCOIN", i);
    auto t1 = std::chrono::steady_clock::now();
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

// Every set is its own committed transaction in the WAL journal.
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
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) store->setInt("PLAYERCOIN", ++v);
    auto t1 = std::chrono::steady_clock::now();
    allocs.report(state);
    const double perSet =
        std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(state.iterations());
    state.counters["us_per_set"] = perSet;
    state.counters["x_memory_store"] = perSet / memory;
}
BENCHMARK(BM_Store_SetInt_Sqlite);

}  // namespace
