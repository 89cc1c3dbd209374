#pragma once
#include "platform/web/WebRequest.h"

namespace platform {

// A run without a network: every request fails at the start of the next frame.
class OfflineWebClient final : public WebClient {
public:
    std::shared_ptr<WebRequest> get(const std::string& url, WebLimits limits = {}) override;
};

}  // namespace platform
