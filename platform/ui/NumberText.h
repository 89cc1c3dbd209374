#pragma once
#include "platform/ui/Text.h"

namespace platform {

// Writes value as plain decimal digits into label without a heap allocation
// (short numbers fit the string's own buffer).
void setNumber(Text& label, long long value);

}  // namespace platform
