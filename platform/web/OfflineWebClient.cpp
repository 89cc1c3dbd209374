/*
 * Answers every address with the same error, using no network code.
 */
#include "platform/web/OfflineWebClient.h"

namespace platform {

std::shared_ptr<WebRequest> OfflineWebClient::get(const std::string& url, WebLimits) {
    return endingNextFrame(url, {0, "", "no network in this run", ""});
}

}  // namespace platform
