#pragma once
#include <string_view>

namespace cardova::app {

// Where the time to the first picture goes. With CARDOVA_STARTUP_TRACE set,
// each step of the start-up writes a line "start-up: <step> <ms> ms (<ms since
// launch> ms)"; the last is "first frame presented". Off, it costs nothing.
namespace StartupTrace {
void mark(std::string_view step);
}

}  // namespace cardova::app
