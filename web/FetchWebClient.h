#pragma once
#include "platform/web/WebRequest.h"

namespace cardova::web {

// Web requests through the browser's fetch: http and https addresses (a
// relative one is taken from the page), under the request's time-out and
// size limit; each end reaches the main loop at the start of a frame. A
// file: address reads the program's own file system, as the desktop's does.
class FetchWebClient final : public platform::WebClient {
public:
    std::shared_ptr<platform::WebRequest> get(const std::string& url, platform::WebLimits limits = {}) override;
};

}  // namespace cardova::web
