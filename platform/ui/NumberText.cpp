/*
 * Formats into a stack buffer wide enough for any 64-bit value, sign included.
 */
#include "platform/ui/NumberText.h"

#include <charconv>

namespace platform {

void setNumber(Text& label, long long value) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    label.text.assign(buf, res.ptr);
}

}  // namespace platform
