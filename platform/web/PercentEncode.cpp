/*
 * Escapes text byte by byte for use in an address and builds file addresses on top of that.
 */
#include "platform/web/PercentEncode.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::string percentEncode(std::string_view text, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // A plain char may be negative, which would give kHex a negative index; byte 0xC3 becomes
        // "%C3".
        auto c = static_cast<unsigned char>(ch);
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~' || keep.find(ch) != std::string_view::npos;
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string fileUrl(const std::string& path) {
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(path, ec);
    return "file://" + percentEncode(ec ? path : abs.lexically_normal().string(), "/");
}

}  // namespace platform
