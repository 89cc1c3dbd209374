#include "app/StartupTrace.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/Log.h"

namespace cardova::app::StartupTrace {
namespace {

using Clock = std::chrono::steady_clock;

bool enabled() {
    static const bool on = std::getenv("CARDOVA_STARTUP_TRACE") != nullptr;
    return on;
}

// When the kernel started the process, in steady-clock milliseconds: the
// dynamic loader's work before main counts too.
double launchedAt() {
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = all.rfind(')');
    if (close == std::string::npos) return 0;
    std::size_t pos = close + 2;
    // Field 22 (starttime) counts clock ticks since boot; steady_clock on Linux is the same boot clock.
    for (int field = 3; field < 22 && pos != std::string::npos; ++field) pos = all.find(' ', pos) + 1;
    double ticks = std::strtod(all.c_str() + pos, nullptr);
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double nowMs() { return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(); }

}  // namespace

void mark(std::string_view step) {
    if (!enabled()) return;
    static const double launch = launchedAt();
    static double last = launch;
    double now = nowMs();
    platform::Log::info("start-up: ", step, " ", static_cast<int>(now - last), " ms (", static_cast<int>(now - launch),
                        " ms since launch)");
    last = now;
}

}  // namespace cardova::app::StartupTrace
