#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Text from outside (a stored name from an older file, typing) may be any bytes.
namespace platform::utf8 {

// The number of characters (code points); each invalid byte counts as one.
std::size_t length(std::string_view text);
// The text with every invalid byte sequence replaced by U+FFFD, the replacement mark.
std::string valid(std::string_view text);

}  // namespace platform::utf8
