/*
 * Turns one web read into a yes or no about the connection: an empty error text means connected.
 * The callback form wraps the request that the virtual check returns.
 */
#include "platform/web/ConnectivityProbe.h"

#include "platform/Clients.h"
#include "platform/Log.h"

namespace platform {

void ConnectivityProbe::check(std::function<void(bool connected)> done) {
    check()->onDone([done = std::move(done)](const WebRequest& r) {
        if (done) done(r.error().empty());
    });
}

WebConnectivityProbe::WebConnectivityProbe(std::string address, std::chrono::milliseconds timeout)
    : address_(std::move(address)), timeout_(timeout) {
    if (address_.empty()) Log::info("connectivity check is off (no probe address is set)");
}

std::shared_ptr<WebRequest> WebConnectivityProbe::check() {
    // The empty response carries no error, so a check that is switched off reads as connected.
    if (address_.empty()) return endingNextFrame("", {});
    auto request = web().get(address_, WebLimits{timeout_});
    // Each cause is said once; an answer in between makes the next failure news again.
    request->onDone([said = lastCause_, address = address_](const WebRequest& r) {
        if (r.error().empty()) {
            said->clear();
        } else if (*said != r.cause()) {
            *said = r.cause();
            Log::warning("connectivity check of ", address, " failed: ", r.error());
        }
    });
    // The logging handler was added first, so it runs before any handler the caller adds.
    return request;
}

std::shared_ptr<WebRequest> FakeConnectivityProbe::check() {
    ++checks;
    WebResponse r;
    if (!online) r.error = "offline";
    // Goes through the main-thread queue, so a test sees the end arrive as it would from a real
    // request.
    return endingNextFrame("probe", std::move(r));
}

}  // namespace platform
