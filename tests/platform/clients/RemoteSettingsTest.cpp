/*
 * Runs the remote settings client against a local HTTP server, a refusing port and files, and
 * checks the reported status and origin, the values that then apply and the error lines logged. A
 * test makes a client for one source; fetch() starts it and steps engine frames until the
 * completion event arrives, and values() flattens the six keys for comparison. Clients within a
 * test share the engine's preference store, so what a good fetch leaves there is the fallback of a
 * later client that fails. Tests that expect defaults after a failure therefore need a store
 * without such a copy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "../EngineFixture.h"
#include "LocalServer.h"
#include "app/DesktopClients.h"
#include "app/ProgramRun.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/remote/RemoteSettingsClient.h"
#include "platform/web/CurlWebClient.h"

namespace clienttest {
namespace {

using platform::ConfigOrigin;
using platform::ConfigRequestStatus;
using platform::RemoteSettingsClient;
using namespace std::chrono_literals;

const std::string kAllSix =
    R"({"EnableAd": true, "appID": "app-1", "BannerID": "ban-1", "InterID": "int-1", "RewardID": "rew-1",)"
    R"( "Version": "2.0"})";

class RemoteSettingsTest : public ::testing::Test {
protected:
    // One fetch, stepped to its end; the response it reported.
    platform::ConfigResponse fetch(RemoteSettingsClient& client) {
        // Stays empty until the event fires, which tells a fetch that never ended from a response
        // whose fields are all at their defaults.
        std::optional<platform::ConfigResponse> got;
        // Listening begins before fetch(), so no report can slip by unheard.
        const platform::Subscription sub = client.fetchCompleted.listen([&](const platform::ConfigResponse& r) { got = r; });
        client.fetch();
        EXPECT_TRUE(stepUntil(engine, [&] { return got.has_value(); })) << "the fetch never reported its end";
        // If the wait ran out, the expectation above has already failed; value_or() then keeps the
        // test from reading an empty optional.
        return got.value_or(platform::ConfigResponse{});
    }
    // The third constructor argument, the folder a relative path is resolved against, stays empty
    // here; a test that needs one builds its client directly.
    RemoteSettingsClient client(const std::string& source, std::chrono::milliseconds timeout = 5s) {
        return RemoteSettingsClient(source, cardova::app::remoteSettingsSchema(), {}, timeout);
    }
    // The order must match kDefaults and kSix. EnableAd is spelt out as text so that one vector
    // can hold all six keys.
    std::vector<std::string> values(const RemoteSettingsClient& c) {
        return {c.getBool("EnableAd", false) ? "true" : "false", c.getString("appID"),   c.getString("BannerID"),
                c.getString("InterID"),                          c.getString("RewardID"), c.getString("Version")};
    }

    // Declaration order matters: the capture is built before the engine and destroyed after it, so
    // it is there for the engine's whole life. The server, declared last, is stopped first.
    enginetest::LogCapture log;
    platform::Engine engine{withCurl()};
    LocalServer server;
};

// Both lists follow the order of values(): EnableAd, appID, BannerID, InterID, RewardID, Version.
// kSix must change together with kAllSix.
const std::vector<std::string> kDefaults{"false", "", "", "", "", ""};
const std::vector<std::string> kSix{"true", "app-1", "ban-1", "int-1", "rew-1", "2.0"};

// A body that is too large, is not a JSON object or comes with an error status fails as a whole. A
// key of the wrong type does not: the fetch still succeeds, that key falls back and the others
// apply. The oversized row pads with 70 * 1024 = 71680 characters, above the limit of 65536.
TEST_F(RemoteSettingsTest, EachDocumentGivesItsValuesOrTheDefaultsWithOneLogLine) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        ConfigRequestStatus result;
        std::vector<std::string> values;
        const char* logged;  // the one error line, or null for none
    };
    const std::vector<Case> cases{
        {"all six keys", 200, kAllSix, ConfigRequestStatus::Success, kSix, nullptr},
        {"absent keys", 200, R"({"EnableAd": true, "Other": 5})", ConfigRequestStatus::Success,
         {"true", "", "", "", "", ""}, nullptr},
        {"not JSON", 200, "<html>hello</html>", ConfigRequestStatus::Failed, kDefaults, "not JSON"},
        {"not an object", 200, "[true, \"2.0\"]", ConfigRequestStatus::Failed, kDefaults, "not a JSON object"},
        {"a wrong type costs only its own key", 200, R"({"EnableAd": "yes", "Version": "2.0"})",
         ConfigRequestStatus::Success, {"false", "", "", "", "", "2.0"}, "\"EnableAd\" must be true or false"},
        {"a number for a string", 200, R"({"Version": 2, "appID": "app-1"})", ConfigRequestStatus::Success,
         {"false", "app-1", "", "", "", ""}, "\"Version\" must be a string"},
        {"over 64 KB", 200, "{\"pad\": \"" + std::string(70 * 1024, 'x') + "\"}", ConfigRequestStatus::Failed,
         kDefaults, "larger than 65536 bytes"},
        {"an error status", 500, kAllSix, ConfigRequestStatus::Failed, kDefaults, "HTTP status 500"},
    };
    // Gives each row a path of its own (/doc0, /doc1 and so on). serve() adds a handler, and
    // httplib answers with the first one that matches, so reusing a path would repeat the first
    // row's body.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = "/doc" + std::to_string(n++);
        server.serve(path, c.status, c.body);
        // Without this the "not JSON" row would fall back on the EnableAd value that the "absent
        // keys" row stored, and read "true" where the default "false" is expected.
        engine.replacePrefs(std::make_unique<platform::MemoryPreferenceStore>());  // no last good copy
        log.lines.clear();
        auto rc = client(server.url(path));
        auto response = fetch(rc);
        EXPECT_EQ(response.status, c.result);
        EXPECT_EQ(values(rc), c.values);
        if (c.logged) {
            // An assertion rather than an expectation, because back() on an empty list is
            // undefined.
            ASSERT_EQ(log.errors().size(), 1u);
            EXPECT_THAT(log.errors().back(), ::testing::HasSubstr(c.logged));
        } else {
            EXPECT_TRUE(log.errors().empty());
        }
    }
}

TEST_F(RemoteSettingsTest, EachMistypedKeyTakesItsOwnLastGoodValueWithALineNamingIt) {
    server.serve("/good", 200, kAllSix);
    auto first = client(server.url("/good"));
    fetch(first);
    ASSERT_EQ(values(first), kSix);

    // Two keys mistyped, one left out, one changed: a later run.
    server.serve("/mixed", 200, R"({"EnableAd": "yes", "appID": 7, "InterID": "int-2", "RewardID": "rew-1",)"
                                R"( "Version": "9.9"})");
    log.lines.clear();
    auto later = client(server.url("/mixed"));
    EXPECT_EQ(fetch(later).status, ConfigRequestStatus::Success);
    // EnableAd and appID are mistyped and keep "true" and "app-1" from the first fetch. BannerID
    // is left out, not mistyped, so it drops to its default although "ban-1" had been stored.
    // InterID and Version take their new values.
    EXPECT_EQ(values(later), (std::vector<std::string>{"true", "app-1", "", "int-2", "rew-1", "9.9"}));
    ASSERT_EQ(log.errors().size(), 2u);
    EXPECT_THAT(log.errors()[0], ::testing::HasSubstr("\"EnableAd\" must be true or false; its last good value"));
    EXPECT_THAT(log.errors()[1], ::testing::HasSubstr("\"appID\" must be a string; its last good value"));

    // What was kept is what applied, so the next failure gives the same.
    auto unreachable = client(refusingUrl());
    // BannerID must stay empty here as well, which shows that the mixed fetch replaced the older
    // stored "ban-1".
    fetch(unreachable);
    EXPECT_EQ(values(unreachable), values(later));
}

// Having no source is not a failure: it gives the defaults with origin Default even while a good
// copy is stored. A source that fails gives that copy with origin Cached.
TEST_F(RemoteSettingsTest, AnEmptySourceAppliesTheDefaultsAndLeavesTheKeptCopyForAConfiguredFetch) {
    server.serve("/good", 200, kAllSix);
    auto configured = client(server.url("/good"));
    fetch(configured);
    ASSERT_EQ(values(configured), kSix);

    log.lines.clear();
    auto none = client("");
    const auto response = fetch(none);
    EXPECT_EQ(response.status, ConfigRequestStatus::None);
    EXPECT_EQ(response.requestOrigin, ConfigOrigin::Default);
    EXPECT_EQ(values(none), kDefaults);
    EXPECT_TRUE(log.errors().empty());

    // This refused fetch can find the six values only if the empty source neither erased nor
    // overwrote them.
    auto failing = client(refusingUrl());
    EXPECT_EQ(fetch(failing).requestOrigin, ConfigOrigin::Cached);
    EXPECT_EQ(values(failing), kSix);
}

TEST_F(RemoteSettingsTest, ASlowSourceEndsAtTheTimeOutWithTheDefaults) {
    // Set before the request goes out, because the handler reads it on a server thread without a
    // lock.
    server.slowFor = 5s;
    auto rc = client(server.url("/slow"), 300ms);
    auto started = std::chrono::steady_clock::now();
    auto response = fetch(rc);
    // The client gives up at 300 ms and the answer would come at 5 s. A bound of 3 s leaves room
    // for a slow machine and still catches a client that waits for the answer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_EQ(response.status, ConfigRequestStatus::Failed);
    EXPECT_EQ(response.requestOrigin, ConfigOrigin::Default);
    EXPECT_EQ(values(rc), kDefaults);
    EXPECT_TRUE(log.hasError("timed out")) << (log.errors().empty() ? "" : log.errors().back());
}

// A restart is imitated by a new client on the same engine, which has nothing from the first but
// the stored copy. Two kinds of failure follow each other, an unusable body and a refused
// connection, so the first must leave the copy intact for the second.
TEST_F(RemoteSettingsTest, AFailedFetchKeepsTheLastGoodValuesInTheRunAndAfterARestart) {
    server.serve("/good", 200, kAllSix);
    server.serve("/bad", 200, "not json");
    auto rc = client(server.url("/good"));
    EXPECT_EQ(fetch(rc).requestOrigin, ConfigOrigin::Remote);
    ASSERT_EQ(values(rc), kSix);
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(RemoteSettingsClient::kStoreKey));

    auto later = client(server.url("/bad"));
    auto response = fetch(later);  // a new run: only the store remembers
    EXPECT_EQ(response.status, ConfigRequestStatus::Failed);
    EXPECT_EQ(response.requestOrigin, ConfigOrigin::Cached);
    EXPECT_EQ(values(later), kSix);

    auto unreachable = client(refusingUrl());
    fetch(unreachable);
    EXPECT_EQ(values(unreachable), kSix);
}

TEST_F(RemoteSettingsTest, FilesAndPlainPathsAreReadToo) {
    apptest::TempDir dir;
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the client reads it.
    std::ofstream(dir / "remote settings.json") << kAllSix;
    auto byPath = RemoteSettingsClient("remote settings.json", cardova::app::remoteSettingsSchema(), dir.path());
    EXPECT_EQ(fetch(byPath).status, ConfigRequestStatus::Success);
    EXPECT_EQ(values(byPath), kSix);
    auto missing = client((dir / "none.json").string());
    EXPECT_EQ(fetch(missing).status, ConfigRequestStatus::Failed);
}

TEST_F(RemoteSettingsTest, AFileSourceIsReadOnlyWhenItIsARegularFile) {
    apptest::TempDir dir;
    // Opening a pipe for reading normally blocks until a writer appears, and /dev/zero has no end,
    // so a plain open and read could hang on either. The kind of file has to be settled before any
    // content is read.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);  // nobody ever writes to it
    std::filesystem::create_directory(dir / "folder");
    std::ofstream(dir / "big.json") << "{\"pad\": \"" << std::string(70 * 1024, 'x') << "\"}";
    struct Case {
        std::string source;
        const char* logged;
    };
    const Case cases[] = {
        {(dir / "pipe").string(), "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {(dir / "folder").string(), "is not a regular file"},
        {(dir / "big.json").string(), "larger than 65536 bytes"},
        {(dir / "none.json").string(), "No such file"},
    };
    // No source in this table succeeds, so nothing is stored between rows and the defaults hold
    // without resetting the preferences.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        log.lines.clear();
        auto rc = client(c.source, 300ms);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(fetch(rc).status, ConfigRequestStatus::Failed);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1s) << "the read waited";
        EXPECT_EQ(values(rc), kDefaults);
        ASSERT_EQ(log.errors().size(), 1u);
        // The text matters as much as the failure: it shows that the source was turned down for
        // its own reason and did not merely run into the 300 ms time-out.
        EXPECT_THAT(log.errors().back(), ::testing::HasSubstr(c.logged));
    }
}

TEST_F(RemoteSettingsTest, ARedirectCannotLeadToAFileOnThisMachine) {
    apptest::TempDir dir;
    // The target exists and holds six valid settings, so following the redirect would show up as
    // Success with kSix and not as a missing file.
    std::ofstream(dir / "local.json") << kAllSix;
    server.redirect("/moved", "file://" + (dir / "local.json").string());
    auto rc = client(server.url("/moved"));
    EXPECT_EQ(fetch(rc).status, ConfigRequestStatus::Failed);
    EXPECT_EQ(values(rc), kDefaults);
}

TEST_F(RemoteSettingsTest, AnEmptySourceFetchesNothingAndReportsOnTheNextFrame) {
    auto rc = client("");
    bool ended = false;
    const platform::Subscription sub = rc.fetchCompleted.listen([&](const platform::ConfigResponse& r) {
        ended = true;
        EXPECT_EQ(r.status, ConfigRequestStatus::None);
    });
    rc.fetch();
    // The event must not fire inside fetch(), even with nothing to wait for, so a caller sees the
    // same order as with a real source: fetch() returns first, the report comes in a later frame.
    EXPECT_FALSE(ended);
    engine.frame(1.0f / 60);
    EXPECT_TRUE(ended);
    EXPECT_EQ(values(rc), kDefaults);
}

// Reads the default source relative to the folder of the built program. The Version in that file
// must equal the engine's, so changing one without the other fails here.
TEST_F(RemoteSettingsTest, TheShippedFileTurnsAdvertsOnAtTheRunningVersion) {
    auto shipped = RemoteSettingsClient(platform::DeploymentSettings{}.remoteSettingsSource,
                                        cardova::app::remoteSettingsSchema(),
                                        std::filesystem::path(CARDOVA_BINARY).parent_path());
    EXPECT_EQ(fetch(shipped).status, ConfigRequestStatus::Success);
    EXPECT_TRUE(shipped.getBool("EnableAd"));
    EXPECT_EQ(shipped.getString("Version"), engine.version());
}

}  // namespace
}  // namespace clienttest
