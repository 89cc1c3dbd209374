// Headless memory over a long run: the peak of a process that plays 1,000
// hands against one that plays 50,000, each in a child of its own so neither
// sees the other's peak. Whatever a run keeps per hand (the clips played, the
// ratings still waiting, the history) must stop growing.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "TableScene.h"

namespace {

// The process's peak resident memory in kB (VmHWM).
long peakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Plays `hands` hands in a child and gives its peak in kB, or -1.
long peakAfterHands(int hands) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        long peak = -1;
        {
            bench::TableScene scene;
            for (int i = 0; i < hands; ++i) scene.playHand();
            peak = peakKb();
        }
        (void)!::write(fds[1], &peak, sizeof peak);
        ::_exit(0);
    }
    ::close(fds[1]);
    long peak = -1;
    if (pid < 0 || ::read(fds[0], &peak, sizeof peak) != static_cast<ssize_t>(sizeof peak)) peak = -1;
    ::close(fds[0]);
    if (pid > 0) ::waitpid(pid, nullptr, 0);
    return peak;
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
