/*
 * Checks the connectivity probe against real sockets on the loopback address, using the curl web
 * client inside a running engine. A probe is given an address and a time-out; its answer arrives
 * through a callback while the engine is stepped, and the test server plays healthy, failing, slow
 * and redirecting hosts. Other tests look at the log, where a failing probe must name its cause
 * once and not on every check. The last one reads status and error text straight from a web
 * request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "../EngineFixture.h"
#include "LocalServer.h"
#include "platform/StoreFiles.h"
#include "platform/web/ConnectivityProbe.h"
#include "platform/Clients.h"
#include "platform/web/CurlWebClient.h"

namespace clienttest {
namespace {

using namespace std::chrono_literals;

// Answers every connection on 127.0.0.1 with bytes that are not HTTP.
class GarbageServer {
public:
    // The zeroed address leaves the port at 0, so the system picks a free one and getsockname
    // reads it back. That way parallel test runs do not fight over a port.
    GarbageServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 4);
        thread_ = std::thread([this] {
            while (!stopping_) {
                pollfd p{fd_, POLLIN, 0};
                // Waits at most 20 ms at a time, so the loop sees stopping_ even when no one
                // connects. A bare accept could block for ever and hang the join in the
                // destructor.
                if (::poll(&p, 1, 20) <= 0) continue;
                const int c = ::accept(fd_, nullptr, nullptr);
                if (c < 0) continue;
                char request[512];
                (void)!::read(c, request, sizeof request);
                // The array also holds the closing NUL, which sizeof reply - 1 leaves out of what
                // is sent.
                const char reply[] = "\x01\x02 no protocol at all \xff\r\n\r\n";
                (void)!::write(c, reply, sizeof reply - 1);
                ::close(c);
            }
        });
    }
    // The order matters: the thread uses fd_ until it has been joined, so the socket is closed
    // last.
    ~GarbageServer() {
        stopping_ = true;
        thread_.join();
        ::close(fd_);
    }
    // The thread holds this and the object owns the socket, so a copy would close the same
    // descriptor twice.
    GarbageServer(const GarbageServer&) = delete;
    GarbageServer& operator=(const GarbageServer&) = delete;
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/generate_204"; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

class ConnectivityProbeTest : public ::testing::Test {
protected:
    // The probe's answer: connected or not.
    std::optional<bool> ask(platform::ConnectivityProbe& probe) {
        // Empty means not answered yet, which a plain bool could not tell from "not connected".
        // The callback writes to this local, so the engine is stepped here until the answer has
        // come.
        std::optional<bool> connected;
        probe.check([&](bool c) { connected = c; });
        EXPECT_FALSE(connected.has_value()) << "answers come on the main loop, never inside the call";
        EXPECT_TRUE(stepUntil(engine, [&] { return connected.has_value(); }));
        return connected;
    }

    enginetest::LogCapture log;
    platform::Engine engine{withCurl()};
    LocalServer server;
};

TEST_F(ConnectivityProbeTest, OnlyAnAnswerWithoutAnErrorStatusCountsAsConnected) {
    server.serve("/generate_204", 204, "");
    server.serve("/ok", 200, "<html></html>");
    server.serve("/unavailable", 503, "down");
    server.serve("/missing", 404, "");
    // Far longer than the probe's 300 ms and the 3 s allowed below, so the slow case passes only
    // if the probe gives up by itself.
    server.slowFor = 5s;
    struct Case {
        const char* what;
        std::string url;
        bool connected;
    };
    const std::vector<Case> cases{
        {"answers 204", server.url("/generate_204"), true},
        {"answers 200", server.url("/ok"), true},
        {"answers 503", server.url("/unavailable"), false},
        {"answers 404", server.url("/missing"), false},
        {"refuses", refusingUrl(), false},
        {"hangs past the time-out", server.url("/slow"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::WebConnectivityProbe probe(c.url, 300ms);
        auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(ask(probe), c.connected);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    }
}

TEST_F(ConnectivityProbeTest, EachFailureIsSaidOnceWithItsCauseUntilTheProbeAnswers) {
    storetest::ScratchFolder dir;
    std::ofstream(dir / "local.json") << "{}";
    GarbageServer garbage;
    server.serve("/generate_204", 204, "");
    server.serve("/missing", 404, "");
    server.serve("/broken", 500, "");
    server.serve("/odd", 999, "");
    // The target file exists, so the failure cannot be put down to a missing file: the redirect
    // itself has to be refused.
    server.redirect("/to-file", "file://" + (dir / "local.json").string());
    server.slowFor = 5s;
    struct Case {
        const char* what;
        std::string url;
        const char* cause;  // in the one line said for it
    };
    const std::vector<Case> cases{
        {"a time-out", server.url("/slow"), "timed out"},
        {"a 404", server.url("/missing"), "HTTP status 404"},
        {"a 500", server.url("/broken"), "HTTP status 500"},
        {"a 999", server.url("/odd"), "HTTP status 999"},
        {"garbage", garbage.url(), "failed: "},
        {"a redirect to a file", server.url("/to-file"), "file"},
    };
    // One log serves all cases, so lines are picked by the case's own address. Info lines are left
    // out, as they do not report a failure.
    auto said = [&](const std::string& url) {
        std::vector<std::string> lines;
        for (const auto& l : log.lines)
            if (l.level != platform::LogLevel::Info && l.text.find(url) != std::string::npos) lines.push_back(l.text);
        return lines;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One probe makes all three checks. A new one for each check would say nothing about
        // keeping quiet after the first failure.
        platform::WebConnectivityProbe probe(c.url, 300ms);
        for (int check = 0; check < 3; ++check) EXPECT_EQ(ask(probe), false);
        const auto lines = said(c.url);
        ASSERT_EQ(lines.size(), 1u) << "said once, not on every check";
        EXPECT_THAT(lines[0], ::testing::HasSubstr(c.cause));
    }

}

TEST_F(ConnectivityProbeTest, AnEmptyAddressTurnsTheCheckOffWithOneLogLine) {
    platform::WebConnectivityProbe probe("");
    EXPECT_EQ(ask(probe), true);
    EXPECT_EQ(ask(probe), true);
    int said = 0;
    // Each matching line adds 1, so two checks that both logged would give 2.
    for (const auto& l : log.lines) said += l.text.find("connectivity check is off") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST_F(ConnectivityProbeTest, ARequestCarriesTheErrorTextUntilItsEnd) {
    server.serve("/teapot", 418, "");
    auto request = platform::web().get(server.url("/teapot"));
    // The request goes on in the background while the engine is stepped; it is not finished when
    // get returns.
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(stepUntil(engine, [&] { return request->isDone(); }));
    EXPECT_EQ(request->status(), 418);
    EXPECT_EQ(request->error(), "HTTP status 418");
}

}  // namespace
}  // namespace clienttest
