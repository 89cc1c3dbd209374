#pragma once
#include <string>
#include <string_view>

namespace platform {

// Percent-encodes every byte except the unreserved ones (letters, digits,
// "-._~") and those in `keep`: a space is "%20", a line break "%0A".
std::string percentEncode(std::string_view text, std::string_view keep = {});

// A file: address for a path on this machine (made absolute, each byte of
// it encoded but the slashes).
std::string fileUrl(const std::string& path);

}  // namespace platform
