#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Heap allocations the calling thread has made so far, through every form of
// the global operator new (replaced in AllocationCounter.cpp). Workers'
// allocations are their own: a frame's count is the frame's.
std::uint64_t allocationCount();

// Counts the allocations its thread made between its creation and report(); report()
// adds them to the benchmark as "allocs_per_iter" (averaged over iterations).
class AllocationScope {
public:
    AllocationScope() : start_(allocationCount()) {}
    std::uint64_t count() const { return allocationCount() - start_; }
    void report(benchmark::State& state) const {
        state.counters["allocs_per_iter"] =
            benchmark::Counter(static_cast<double>(count()), benchmark::Counter::kAvgIterations);
    }

private:
    std::uint64_t start_;
};

}  // namespace bench
