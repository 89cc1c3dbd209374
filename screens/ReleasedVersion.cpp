#include "screens/ReleasedVersion.h"

#include <vector>

namespace cardova {
namespace {

// The numbers of a dotted version, leading zeros dropped and kept as digit
// text so no length of number can overflow; empty when it is not one.
std::vector<std::string_view> dottedNumbers(std::string_view v) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t dot = v.find('.');
        std::string_view part = v.substr(0, dot);
        if (part.empty()) return {};
        for (char c : part)
            if (c < '0' || c > '9') return {};
        while (part.size() > 1 && part.front() == '0') part.remove_prefix(1);
        parts.push_back(part);
        if (dot == std::string_view::npos) return parts;
        v.remove_prefix(dot + 1);
    }
}

// <0, 0, >0 as a is below, equal to or above b.
int compareNumber(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

}  // namespace

bool releasedIsNewer(std::string_view running, std::string_view released) {
    if (released.empty()) return false;  // fetch failed or no key: nothing is known
    const std::vector<std::string_view> mine = dottedNumbers(running);
    const std::vector<std::string_view> theirs = dottedNumbers(released);
    if (mine.empty() || theirs.empty()) return released != running;
    const std::size_t n = mine.size() > theirs.size() ? mine.size() : theirs.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view a = i < mine.size() ? mine[i] : std::string_view("0");
        const std::string_view b = i < theirs.size() ? theirs[i] : std::string_view("0");
        if (const int c = compareNumber(a, b); c != 0) return c < 0;
    }
    return false;
}

}  // namespace cardova
