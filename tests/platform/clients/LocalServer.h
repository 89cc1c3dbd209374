#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/Engine.h"
#include "platform/web/CurlWebClient.h"

namespace clienttest {

// Engine services whose web client is the real one, for talking to a LocalServer.
inline platform::Services withCurl() {
    platform::Services s;
    s.web = std::make_unique<platform::CurlWebClient>();
    return s;
}

// An HTTP server on 127.0.0.1 for the web clients' tests. "/slow" answers
// `slowBody` only after `slowFor` (or when the server stops).
class LocalServer {
public:
    LocalServer() {
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            auto until = std::chrono::steady_clock::now() + slowFor;
            while (!stopping_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content(slowBody, "application/json");
        });
        server_.set_keep_alive_max_count(1);  // no idle connection holds up the stop
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the server runs would be lost and leave it accepting for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    void serve(const std::string& path, int status, const std::string& body) {
        server_.Get(path, [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
    }
    void redirect(const std::string& path, const std::string& to) {
        server_.Get(path, [to](const httplib::Request&, httplib::Response& res) { res.set_redirect(to); });
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    std::chrono::milliseconds slowFor{3000};
    std::string slowBody = "{}";

private:
    httplib::Server server_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// A port on 127.0.0.1 that nobody listens on: connections are refused.
std::string refusingUrl();

// Steps the engine at 1/60 s until `done` holds (or 10 s of wall time pass);
// the web client's answers arrive from its worker between frames.
bool stepUntil(platform::Engine& engine, const std::function<bool()>& done);

}  // namespace clienttest
