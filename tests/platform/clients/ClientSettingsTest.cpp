/*
 * Checks how deployment settings are read from JSON text: missing keys take their defaults, given
 * keys replace them, and a value of the wrong type or outside its range is refused with a message
 * naming the problem. The second argument of fromJson is a file name; no file is read here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/DeploymentSettings.h"

namespace clienttest {
namespace {

using platform::DeploymentSettings;
using platform::SettingsError;

TEST(ClientSettingsTest, TheLocalClientsKeysTakeTheirTypesAndDefaults) {
    DeploymentSettings d = DeploymentSettings::fromJson("{}", "d.json");
    EXPECT_DOUBLE_EQ(d.advertLoadSeconds, 1.0);
    EXPECT_DOUBLE_EQ(d.rewardedVideoSeconds, 5.0);
    EXPECT_FALSE(d.advertsFail);
    EXPECT_FALSE(d.signInFails);
    EXPECT_EQ(d.remoteSettingsSource, "remote-settings.json");

    d = DeploymentSettings::fromJson(
        R"({"advertLoadSeconds": 0.25, "advertsFail": true, "rewardedVideoSeconds": 2, "signInFails": true,)"
        R"( "playerName": "Ann", "probeAddress": ""})",
        "d.json");
    EXPECT_DOUBLE_EQ(d.advertLoadSeconds, 0.25);
    EXPECT_TRUE(d.advertsFail);
    EXPECT_DOUBLE_EQ(d.rewardedVideoSeconds, 2.0);
    EXPECT_TRUE(d.signInFails);
    EXPECT_EQ(d.playerName, "Ann");
    EXPECT_EQ(d.probeAddress, "");

    struct Bad {
        const char* json;
        const char* message;
    };
    // The messages are matched as parts of the full text. 1e9 has the right type but lies above
    // 600, so it tests the range and not the type.
    for (const auto& c : std::vector<Bad>{
             {R"({"advertLoadSeconds": "1"})", "\"advertLoadSeconds\" must be a number of seconds from 0 to 600"},
             {R"({"rewardedVideoSeconds": -1})", "\"rewardedVideoSeconds\" must be a number of seconds from 0 to 600"},
             {R"({"advertLoadSeconds": 1e9})", "must be a number of seconds from 0 to 600"},
             {R"({"advertsFail": 1})", "\"advertsFail\" must be true or false"},
             {R"({"signInFails": "no"})", "\"signInFails\" must be true or false"},
             {R"({"playerName": 7})", "\"playerName\" must be a string"},
         }) {
        SCOPED_TRACE(c.json);
        try {
            DeploymentSettings::fromJson(c.json, "d.json");
            // Without this line a bad value that was accepted would pass unnoticed. An exception
            // of another type is not caught below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message));
        }
    }
}

}  // namespace
}  // namespace clienttest
