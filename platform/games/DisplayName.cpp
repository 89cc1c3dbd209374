/*
 * Builds label text from raw name bytes in one pass that decodes, filters and counts characters,
 * then trims spaces at both ends.
 */
#include "platform/games/DisplayName.h"

#include "platform/Utf8.h"

namespace platform {

std::string displayName(std::string_view raw, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    bool cut = false;
    for (std::size_t i = 0; i < raw.size();) {
        const char32_t cp = utf8::next(raw, i);
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029) continue;
        // Only a further printable character sets cut: with maxChars 3, "abc" stays whole and
        // "abcd" becomes "abc...".
        if (chars == maxChars) {
            cut = true;
            break;
        }
        utf8::append(out, cp);
        ++chars;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    if (out.empty()) return "Player";
    if (cut) out += "...";
    return out;
}

}  // namespace platform
