// The card table headless: a whole hand at 60 frames per second, the deal
// frame, and heap use of the frames in the middle of a hand.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "TableScene.h"
#include "table/GamePlayHUD.h"

namespace {

using bench::kStep;
using bench::TableScene;

void BM_HandDealToSettlement(benchmark::State& state) {
    TableScene scene;
    scene.playHand();
    for (auto _ : state) scene.playHand();
    state.counters["frames_per_hand"] =
        benchmark::Counter(static_cast<double>(scene.engine->clock().frame()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HandDealToSettlement)->Unit(benchmark::kMillisecond);

void BM_DealFrame(benchmark::State& state) {
    TableScene scene;
    scene.playHand();
    for (auto _ : state) {
        state.PauseTiming();
        scene.untilIdle();
        scene.frames(10);
        state.ResumeTiming();
        // The press resets the table, shuffles, lays out 52 copies and draws;
        // its frame removes the old hand.
        scene.press("DealButton");
        scene.engine->frame(kStep);
        state.PauseTiming();
        scene.untilTurnOrIdle();
        scene.press("StandButton");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DealFrame)->Unit(benchmark::kMicrosecond);

void BM_MidHandFrames(benchmark::State& state) {
    TableScene scene;
    scene.playHand();
    std::uint64_t allocations = 0, measured = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.untilIdle();
        scene.frames(240);  // the last payout's tokens have all landed
        scene.press("DealButton");
        scene.frames(2);
        state.ResumeTiming();
        // The up card on its way: nothing starts until it lands at 0.5 s.
        bench::AllocationScope flying;
        scene.frames(24);
        allocations += flying.count();
        measured += 24;
        state.PauseTiming();
        scene.untilTurnOrIdle();
        state.ResumeTiming();
        // A natural is paid at once and its tokens start flying; otherwise the
        // table waits for the player with every control in view.
        if (scene.table->phase() == cardova::TablePhase::PlayerTurn) {
            bench::AllocationScope waiting;
            scene.frames(24);
            allocations += waiting.count();
            measured += 24;
        }
        state.PauseTiming();
        scene.press("StandButton");
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(measured ? measured : 1);
    if (allocations > 0) state.SkipWithError("frames in the middle of a hand allocated");
}
BENCHMARK(BM_MidHandFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
