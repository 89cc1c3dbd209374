// An engine frame while a remote settings fetch and a connectivity probe are
// in flight, against an idle frame of the same engine: the network never
// holds up a frame.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "app/DesktopClients.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/remote/RemoteSettingsClient.h"
#include "platform/web/ConnectivityProbe.h"
#include "platform/web/CurlWebClient.h"

namespace {

using namespace std::chrono_literals;
constexpr float kStep = 1.0f / 60.0f;

// A socket on 127.0.0.1 that takes connections (the kernel's backlog does)
// and never answers: requests to it stay in flight until their time-out.
class SilentListener {
public:
    SilentListener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The zeroed address asks for port 0, so the kernel picks a free one; getsockname below
        // reads back which, for url() to use.
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 16);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentListener() { close(fd_); }
    // A copy would close the same descriptor a second time.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int fd_ = -1;
    int port_ = 0;
};

struct Timing {
    double meanMicros = 0;
    double worstMicros = 0;
};

// One clock reading ends a frame and begins the next, so the spans add up to last - start: 20000
// frames in 100000 us give a mean of 5. frames must be above zero, as the mean divides by it.
Timing timeFrames(platform::Engine& engine, int frames) {
    Timing t;
    auto start = std::chrono::steady_clock::now();
    auto last = start;
    for (int i = 0; i < frames; ++i) {
        engine.frame(kStep);
        auto now = std::chrono::steady_clock::now();
        t.worstMicros = std::max(t.worstMicros, std::chrono::duration<double, std::micro>(now - last).count());
        last = now;
    }
    t.meanMicros = std::chrono::duration<double, std::micro>(last - start).count() / frames;
    return t;
}

// Times the idle frames first, on the same engine and before either request exists, so that the
// two sets of figures differ by the requests in flight.
void BM_EngineFrame_FetchAndProbeInFlight(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    // Declared before the engine and both clients, so it is destroyed after them and its port
    // stays open for as long as they exist.
    SilentListener silent;
    platform::Services services;
    services.web = std::make_unique<platform::CurlWebClient>();
    platform::Engine engine(std::move(services));
    engine.buildScene("Bench", [](platform::Scene&) {
        for (int i = 0; i < 50; ++i) platform::GameObject::create("Object" + std::to_string(i));
    });
    // Ten seconds of game time, untimed, so the scene's first frames do not weigh on the idle
    // figures.
    for (int i = 0; i < 600; ++i) engine.frame(kStep);
    const Timing idle = timeFrames(engine, 20000);

    // Long time-outs: both stay in flight for the whole run.
    platform::RemoteSettingsClient remote(silent.url("/settings.json"), cardova::app::remoteSettingsSchema(), {}, 120s);
    // The listener writes to this flag by reference, so it is declared before the subscription and
    // outlives it.
    bool fetchEnded = false;
    const platform::Subscription fetchEnd =
        remote.fetchCompleted.listen([&](const platform::ConfigResponse&) { fetchEnded = true; });
    remote.fetch();
    platform::WebConnectivityProbe probe(silent.url("/generate_204"), 120s);
    auto check = probe.check();
    for (int i = 0; i < 60; ++i) engine.frame(kStep);  // both transfers are under way by now

    // Begun only now, so what this thread allocated to start the requests is not counted.
    bench::AllocationScope allocs;
    // Timed as the idle frames were: one clock reading per frame.
    double worst = 0;
    auto t0 = std::chrono::steady_clock::now();
    auto last = t0;
    for (auto _ : state) {
        engine.frame(kStep);
        auto now = std::chrono::steady_clock::now();
        worst = std::max(worst, std::chrono::duration<double, std::micro>(now - last).count());
        last = now;
    }
    // The last frame's own reading, so nothing after the loop is timed.
    auto t1 = last;
    allocs.report(state);
    // If either request ended, some frames may have run without it, so the timing counters are
    // left unset.
    if (fetchEnded || check->isDone()) {
        state.SkipWithError("a request ended during the run; the figures do not show frames with work in flight");
        return;
    }
    const double busy =
        std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = busy;
    state.counters["idle_us_per_frame"] = idle.meanMicros;
    // With 6 us busy and 5 us idle, this gives 1 and the ratio below 1.2.
    state.counters["us_above_idle"] = busy - idle.meanMicros;
    state.counters["x_idle_frame"] = busy / idle.meanMicros;
    state.counters["worst_frame_us"] = worst;
    state.counters["idle_worst_frame_us"] = idle.worstMicros;
}
// The fixed count matches the 20000 idle frames, so both worst figures are picked from equally
// many frames.
BENCHMARK(BM_EngineFrame_FetchAndProbeInFlight)->Iterations(20000);

}  // namespace
