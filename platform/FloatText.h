#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Floating-point numbers to and from text, whatever the locale, in the forms
// std::to_chars and std::from_chars use (libc++ 13 has neither for floating
// point).

// The shortest text that reads back as the same float: fixed or scientific,
// whichever is shorter ("1.5", "0.1", "3599.983", "1e+10", "-0").
std::string shortestText(float value);

// A whole decimal number ("12", "-0.5", ".5", "1e3", "inf", "nan"), nothing
// before or after it, no '+' sign; nothing for anything else or out of range.
std::optional<double> readDouble(std::string_view text);
std::optional<float> readFloat(std::string_view text);

}  // namespace platform
