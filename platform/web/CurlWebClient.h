#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/web/WebRequest.h"

namespace platform {

// The desktop web client: libcurl on one worker thread, every transfer under
// its time-out, ends posted to the main loop. Only http, https and file
// addresses are read (a file only when it is a regular one, opened without
// blocking); redirects may lead to http or https only. Destroying the client
// stops the transfers still running at once; a worker that does not stop
// within half a second is left to the process's end, with a log line.
class CurlWebClient final : public WebClient {
public:
    CurlWebClient();
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    std::shared_ptr<WebRequest> get(const std::string& url, WebLimits limits = {}) override;

private:
    struct Job {
        std::shared_ptr<WebRequest> request;
        std::string url;
        WebLimits limits;
    };
    struct Worker;
    std::shared_ptr<Worker> worker_;
};

}  // namespace platform
