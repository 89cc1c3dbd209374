/*
 * Sends each log line to the installed sink, or to stderr when there is none, under one mutex so
 * that lines from several threads do not mix.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::setSink(Sink s) {
    std::lock_guard lock(sinkMutex());
    sink() = std::move(s);
}

void Log::write(LogLevel level, std::string_view line) {
    std::lock_guard lock(sinkMutex());
    if (sink()) {
        // Runs with the mutex held, so a sink must not log or call setSink itself.
        sink()(level, line);
        return;
    }
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(line.size()), line.data());
}

}  // namespace platform
