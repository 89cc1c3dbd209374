#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What a finished request brought back. `error` is empty on success; it names
// the fault otherwise (no answer, time-out, an error status, an answer too large).
struct WebResponse {
    long status = 0;  // the HTTP status; 0 for files and when nothing answered
    std::string body;
    std::string error;
    // The fault's kind, the same each time it comes back (the error text can
    // hold times and sizes); empty when the error text says it as it is.
    std::string cause;
};

struct WebLimits {
    std::chrono::milliseconds timeout{5000};
    std::size_t maxBody = 1 << 20;  // a larger answer is an error, its body dropped
};

// One request, as the main loop sees it: not done until the client delivers
// its end at the start of a frame, so a routine can wait for isDone() and
// then read the result in the same frame.
class WebRequest {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    const std::string& error() const { return response_.error; }
    const std::string& cause() const { return response_.cause.empty() ? response_.error : response_.cause; }
    long status() const { return response_.status; }
    const std::string& body() const { return response_.body; }

    // Runs on the main loop when the request ends (at once if it has ended).
    void onDone(std::function<void(const WebRequest&)> fn);
    // The client's side: delivers the end. A second call is ignored.
    void finish(WebResponse response);

private:
    std::string url_;
    bool done_ = false;
    WebResponse response_;
    std::vector<std::function<void(const WebRequest&)>> handlers_;
};

// A request that ends with `response` at the start of the next frame, as a
// real one would (for clients that know the answer at once).
std::shared_ptr<WebRequest> endingNextFrame(const std::string& url, WebResponse response);

// Plain reads of a web address (or a file: address). Every request ends,
// within its time-out, with its end delivered on the main loop.
class WebClient {
public:
    virtual ~WebClient() = default;
    virtual std::shared_ptr<WebRequest> get(const std::string& url, WebLimits limits = {}) = 0;
};

}  // namespace platform
