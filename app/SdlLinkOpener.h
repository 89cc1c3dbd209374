#pragma once
#include "platform/Application.h"

namespace cardova::app {

// Opens links with the desktop's browser or mail program through SDL (never a shell).
class SdlLinkOpener final : public platform::LinkOpener {
public:
    void open(const std::string& url) override;
};

}  // namespace cardova::app
