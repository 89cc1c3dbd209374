#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "LocalServer.h"
#include "platform/web/ConnectivityProbe.h"
#include "platform/Clients.h"
#include "platform/web/CurlWebClient.h"

namespace clienttest {
namespace {

using namespace std::chrono_literals;

class ConnectivityProbeTest : public ::testing::Test {
protected:
    // The probe's answer: connected or not.
    std::optional<bool> ask(platform::ConnectivityProbe& probe) {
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

TEST_F(ConnectivityProbeTest, AnEmptyAddressTurnsTheCheckOffWithOneLogLine) {
    platform::WebConnectivityProbe probe("");
    EXPECT_EQ(ask(probe), true);
    EXPECT_EQ(ask(probe), true);
    int said = 0;
    for (const auto& l : log.lines) said += l.text.find("connectivity check is off") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST_F(ConnectivityProbeTest, ARequestCarriesTheErrorTextUntilItsEnd) {
    server.serve("/teapot", 418, "");
    auto request = platform::web().get(server.url("/teapot"));
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(stepUntil(engine, [&] { return request->isDone(); }));
    EXPECT_EQ(request->status(), 418);
    EXPECT_EQ(request->error(), "HTTP status 418");
}

}  // namespace
}  // namespace clienttest
