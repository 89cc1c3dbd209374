#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A name as a label may show it: valid UTF-8 (a bad byte becomes U+FFFD), no
// control characters, at most `maxChars` characters (a longer one ends in
// "..."), and "Player" when nothing is left.
std::string displayName(std::string_view raw, std::size_t maxChars = 20);

}  // namespace platform
