#pragma once
#include <string_view>

namespace cardova {

// Whether the released version is worth asking the player to update to.
// Versions made of dotted numbers ("1.10.2") are compared number by number, a
// missing number counting as 0, so only a newer release counts. Anything else
// ("2.0-beta") counts when it is known (not empty) and not the running one.
bool releasedIsNewer(std::string_view running, std::string_view released);

}  // namespace cardova
