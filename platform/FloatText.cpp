#include "platform/FloatText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// The printf family writes '.' in the "C" locale, which the game never leaves;
// a comma from another locale is put back to a point all the same.
std::string printed(const char* format, int precision, double value) {
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, format, precision, value);
    std::string s(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

// Whether text is a number as from_chars takes it: a '-' at most, then digits
// with one point and an exponent, or inf/infinity/nan.
bool plainNumber(std::string_view t) {
    if (!t.empty() && t.front() == '-') t.remove_prefix(1);
    if (t.empty()) return false;
    auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
    std::string word;
    for (char c : t) word += lower(c);
    if (word == "inf" || word == "infinity" || word == "nan") return true;
    std::size_t i = 0, digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exp = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++exp;
        if (exp == 0) return false;
    }
    return i == t.size();
}

template <class T>
std::optional<T> read(std::string_view text, T (*convert)(const char*, char**)) {
    if (!plainNumber(text)) return std::nullopt;
    const std::string copy(text);
    errno = 0;
    char* end = nullptr;
    T v = convert(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    // Too big is out of range; a tiny value rounded to zero or a subnormal reads as it comes.
    if (errno == ERANGE && std::isinf(v)) return std::nullopt;
    return v;
}

}  // namespace

std::string shortestText(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    // The fewest significant digits that read back as the same float.
    std::string sci;
    int digits = 1;
    for (; digits <= 9; ++digits) {
        sci = printed("%.*e", digits - 1, value);
        if (std::strtof(sci.c_str(), nullptr) == value) break;
    }
    // Those digits written without an exponent, when that is no longer.
    const std::size_t e = sci.find('e');
    const int exponent = std::atoi(sci.c_str() + e + 1);
    const int decimals = std::max(0, digits - 1 - exponent);
    std::string fixed = printed("%.*f", decimals, value);
    // Drop the exponent's padding as to_chars does: "1e+10", "1e-05".
    std::string mantissa = sci.substr(0, e);
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    std::string scientific = mantissa + exp;
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::optional<double> readDouble(std::string_view text) { return read<double>(text, &std::strtod); }
std::optional<float> readFloat(std::string_view text) { return read<float>(text, &std::strtof); }

}  // namespace platform
