/*
 * Answers web requests from the browser's fetch or, for file addresses, from the program's own
 * file system. get returns the request at once and its result comes later: a fetch waits in
 * underWay() until ended() turns it into a response, while files and refusals have theirs ready
 * immediately. Both go through deliver, which posts finish to the main thread, so a caller holds
 * the request before it can end.
 */
#include "web/FetchWebClient.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "platform/MainThread.h"

namespace cardova::web {
namespace {

// Holds a share in the request until its fetch ends, so it outlives a caller that lets go, along
// with the limits needed to judge the answer.
struct Pending {
    std::shared_ptr<platform::WebRequest> request;
    platform::WebLimits limits;
};

// The requests under way, by their fetch; the browser calls back on the main thread.
std::map<emscripten_fetch_t*, Pending>& underWay() {
    static std::map<emscripten_fetch_t*, Pending> pending;
    return pending;
}

void deliver(std::shared_ptr<platform::WebRequest> request, platform::WebResponse response) {
    // Ends are delivered at the start of a frame, as the desktop's are.
    platform::postToMainThread([request = std::move(request), response = std::move(response)]() mutable {
        request->finish(std::move(response));
    });
}

// Serves both success and failure, and tells them apart by the status. A fetch not in the map is
// only closed.
void ended(emscripten_fetch_t* fetch) {
    auto it = underWay().find(fetch);
    if (it == underWay().end()) {
        emscripten_fetch_close(fetch);
        return;
    }
    Pending p = std::move(it->second);
    underWay().erase(it);
    platform::WebResponse r;
    r.status = fetch->status;
    // Status 0 means no HTTP answer came at all. A status of 400 or more is reported before size
    // is considered, and in each error case the body stays empty.
    if (fetch->status == 0) {
        r.error = "no answer from " + p.request->url();
    } else if (fetch->status >= 400) {
        r.error = "the answer was status " + std::to_string(fetch->status);
    } else if (static_cast<std::size_t>(fetch->numBytes) > p.limits.maxBody) {
        r.error = "the answer was larger than " + std::to_string(p.limits.maxBody) + " bytes";
    } else {
        r.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    // Closing frees the fetch and its data, so the status and body have to be copied out first.
    emscripten_fetch_close(fetch);
    deliver(std::move(p.request), std::move(r));
}

bool startsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

}  // namespace

std::shared_ptr<platform::WebRequest> FetchWebClient::get(const std::string& url, platform::WebLimits limits) {
    auto request = std::make_shared<platform::WebRequest>(url);
    if (startsWith(url, "file://")) {
        platform::WebResponse r;
        std::ifstream in(url.substr(7), std::ios::binary);
        if (!in) r.error = "cannot read " + url;
        else r.body.assign(std::istreambuf_iterator<char>(in), {});
        if (r.body.size() > limits.maxBody) {
            r.body.clear();
            r.error = "the file is larger than " + std::to_string(limits.maxBody) + " bytes";
        }
        deliver(request, std::move(r));
        return request;
    }
    // An address without "://" passes, since the browser resolves it against the page; another
    // scheme is refused here.
    if (url.find("://") != std::string::npos && !startsWith(url, "http://") && !startsWith(url, "https://")) {
        deliver(request, {0, "", "only http, https and file addresses are read", ""});
        return request;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned>(limits.timeout.count());
    attr.onsuccess = ended;
    attr.onerror = ended;
    if (emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str())) underWay()[fetch] = Pending{request, limits};
    else deliver(request, {0, "", "the browser refused the request for " + url, "the browser refused the request"});
    return request;
}

}  // namespace cardova::web
