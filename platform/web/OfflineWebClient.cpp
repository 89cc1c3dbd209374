#include "platform/web/OfflineWebClient.h"

#include "platform/Engine.h"

namespace platform {

std::shared_ptr<WebRequest> OfflineWebClient::get(const std::string& url, WebLimits) {
    auto request = std::make_shared<WebRequest>(url);
    Engine::get().mainThread().post([request] { request->finish({0, "", "no network in this run"}); });
    return request;
}

}  // namespace platform
