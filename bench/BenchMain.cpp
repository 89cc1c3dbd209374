/*
 * Runs the registered benchmarks, or, given kHandsPeakFlag, a hand count and a folder, acts as the
 * child process that handsPeakChild implements.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

#include "HandsPeak.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == bench::kHandsPeakFlag)
        return bench::handsPeakChild(std::atoi(argv[2]), argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
