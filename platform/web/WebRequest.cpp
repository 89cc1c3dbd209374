/*
 * Delivers the end of a request once and runs its handlers in the order they were added.
 */
#include "platform/web/WebRequest.h"

#include "platform/Engine.h"

namespace platform {

void WebRequest::onDone(std::function<void(const WebRequest&)> fn) {
    if (!fn) return;
    if (done_) {
        fn(*this);
        return;
    }
    handlers_.push_back(std::move(fn));
}

void WebRequest::finish(WebResponse response) {
    if (done_) return;
    done_ = true;
    response_ = std::move(response);
    // Moved out before the calls: a handler that calls onDone() again is served at once, as done_
    // is already set, and the list being walked stays unchanged.
    auto handlers = std::move(handlers_);
    handlers_.clear();
    for (auto& fn : handlers) Engine::guard("web request handler", [&] { fn(*this); });
}

std::shared_ptr<WebRequest> endingNextFrame(const std::string& url, WebResponse response) {
    auto request = std::make_shared<WebRequest>(url);
    Engine::get().mainThread().post([request, response = std::move(response)]() mutable {
        request->finish(std::move(response));
    });
    return request;
}

}  // namespace platform
