/*
 * Joins a mix of streamable values into one line of text and hands it, with its level, to a single
 * write function.
 */
#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// The platform log. Desktop writes to stderr; tests install a sink to read lines back.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    // An empty sink sends the output back to stderr.
    static void setSink(Sink sink);
    static void write(LogLevel level, std::string_view line);

    template <class... A>
    static void info(const A&... parts) { write(LogLevel::Info, join(parts...)); }
    template <class... A>
    static void warning(const A&... parts) { write(LogLevel::Warning, join(parts...)); }
    template <class... A>
    static void error(const A&... parts) { write(LogLevel::Error, join(parts...)); }

private:
    template <class... A>
    static std::string join(const A&... parts) {
        // Nothing is put between the parts, so callers supply their own spaces: "x=" and 3 give
        // "x=3".
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
};

}  // namespace platform
