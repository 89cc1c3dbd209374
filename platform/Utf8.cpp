/*
 * Counts, decodes, encodes and repairs UTF-8 text. The reading functions share one check that
 * measures the well-formed sequence at a position, and they treat a malformed byte alike: it
 * stands for one character and reading goes on at the next byte. So length() equals the number of
 * next() calls needed to walk the same text.
 */
#include "platform/Utf8.h"

namespace platform::utf8 {
namespace {

// The length of the well-formed sequence at s[i], or 0 when it is not one
// (a stray continuation byte, a cut sequence, an overlong form, a surrogate,
// or a code point above U+10FFFF).
std::size_t sequenceAt(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    // C0 and C1 are left out because they could only start overlong forms of code points below
    // 0x80.
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // After E0 a second byte below A0 would encode less than 0x800; after ED one above 9F
        // would land in the surrogates D800 to DFFF.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Must come before the bytes after the first are read, since a cut sequence would run past the
    // end of the view.
    if (i + n > s.size()) return 0;
    if (b(1) < lo || b(1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((b(k) & 0xC0) != 0x80) return 0;
    return n;
}

}  // namespace

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        std::size_t n = sequenceAt(text, i);
        i += n ? n : 1;
    }
    return count;
}

// The index must be below the text's size on entry; it is left on the start of the next character.
char32_t next(std::string_view text, std::size_t& i) {
    const std::size_t n = sequenceAt(text, i);
    if (n == 0) {
        ++i;
        return 0xFFFD;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    // The mask keeps the payload bits of the first byte. For E2 82 AC, n is 3 and the mask 0x0F,
    // giving 0x2, then 0x82, then 0x20AC.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += n;
    return cp;
}

void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string valid(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (std::size_t n = sequenceAt(text, i)) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            // These three bytes encode U+FFFD. They replace a single byte, so the result can
            // outgrow the reserved size.
            out.append("\xEF\xBF\xBD");
            ++i;
        }
    }
    return out;
}

}  // namespace platform::utf8
