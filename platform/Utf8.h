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
// The code point at text[i], moving i past it; an invalid byte reads as U+FFFD
// and moves i by one. i must be inside the text.
char32_t next(std::string_view text, std::size_t& i);
// Appends the UTF-8 form of a code point (at most U+10FFFF).
void append(std::string& out, char32_t cp);

}  // namespace platform::utf8
