#pragma once
#include "platform/share/ShareChooser.h"

namespace platform {

// The system clipboard through SDL (needs SDL's video to be started).
class SdlClipboard final : public Clipboard {
public:
    bool setText(const std::string& text) override;
};

}  // namespace platform
