#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/web/WebRequest.h"

namespace platform {

// Test fake: keeps every request open until the test answers it.
class FakeWebClient final : public WebClient {
public:
    std::shared_ptr<WebRequest> get(const std::string& url, WebLimits limits = {}) override {
        requests.push_back(std::make_shared<WebRequest>(url));
        limitsSeen.push_back(limits);
        return requests.back();
    }
    // Ends the oldest open request.
    bool answer(WebResponse response) {
        for (auto& r : requests)
            if (!r->isDone()) {
                r->finish(std::move(response));
                return true;
            }
        return false;
    }

    std::vector<std::shared_ptr<WebRequest>> requests;
    std::vector<WebLimits> limitsSeen;
};

}  // namespace platform
