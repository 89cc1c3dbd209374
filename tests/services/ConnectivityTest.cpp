#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/web/FakeWebClient.h"
#include "support/GameRun.h"

namespace cardova {
namespace {

using cardova::testing::GameRun;
using cardova::testing::phone;

TEST(Connectivity, OfflineAtStartOpensTheNoInternetPopupOnlineOpensNothing) {
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        GameRun s(phone({.online = online}));
        s.run(0.5f);
        EXPECT_EQ(s.probe().checks, 1);
        EXPECT_EQ(s.shown("NoInternetPopup"), !online);
    }
}

// OK closes the popup and checks; the closing checks once more when it ends.
TEST(Connectivity, OkStartsTwoChecksAndEachFailedOneOpensThePopupAgain) {
    GameRun s(phone({.online = false}));
    s.run(0.5f);
    ASSERT_TRUE(s.press("OkButton"));
    EXPECT_EQ(s.probe().checks, 2);
    s.step(2);
    EXPECT_EQ(s.probe().checks, 3);
    s.run(0.5f);
    EXPECT_TRUE(s.shown("NoInternetPopup"));  // still offline
    s.probe().online = true;
    ASSERT_TRUE(s.press("OkButton"));
    s.run(0.6f);
    EXPECT_EQ(s.probe().checks, 5);
    EXPECT_FALSE(s.shown("NoInternetPopup"));
}

// The desktop probe with no address is off: one line on the log, and the
// check reads connected.
TEST(Connectivity, AnEmptyProbeAddressTurnsTheCheckOff) {
    std::vector<std::string> lines;
    platform::Log::setSink([&](platform::LogLevel, std::string_view l) { lines.emplace_back(l); });
    platform::Services services;
    services.web = std::make_unique<platform::FakeWebClient>();
    services.connectivity = std::make_unique<platform::WebConnectivityProbe>("");
    {
        GameRun s(phone(), std::move(services));
        s.run(0.5f);
        EXPECT_FALSE(s.shown("NoInternetPopup"));
        EXPECT_TRUE(dynamic_cast<platform::FakeWebClient&>(*s.engine().services().web).requests.empty());
    }
    platform::Log::setSink(nullptr);
    int off = 0;
    for (const auto& l : lines) off += l.find("connectivity check is off") != std::string::npos ? 1 : 0;
    EXPECT_EQ(off, 1);
}

}  // namespace
}  // namespace cardova
