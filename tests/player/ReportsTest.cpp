/*
 * Checks how reports sent to MainApp change the stored statistics and mission counters, and what
 * follows on the profile, the home badge and the advertising client. A report names no scene and
 * lands in whichever one is running, so the scene has to be built first, and each table case gets
 * its own to keep the counts apart. Stored values are compared directly, while advert requests and
 * screen refreshes are measured against a count taken just before the reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player/GameGlobal.h"
#include "player/MainApp.h"
#include "player/MissionsScreen.h"
#include "player/MoneyScene.h"
#include "screens/HomeScreen.h"
#include "screens/PlayerProfile.h"
#include "screens/SubScreenPopup.h"
#include "services/AdManager.h"
#include "services/RemoteSettingsHelper.h"

namespace cardova {
namespace {

using moneytest::MoneyScene;
using moneytest::SavedData;
using P = ProfileDataType;

// The reports are sent in the order listed, and the numbers are the totals expected after the last
// one.
struct StatsCase {
    const char* name;
    std::vector<P> reports;
    int played, won, pushed, blackjack;
    const char* winRatio;
};

TEST(StatisticsReports, EachReportCountsIntoTheStoreFromTheFirstOneOn) {
    // A lost hand shows up as MATCHPLAYED without a WIN, because LOST itself moves no counter. So
    // "loss then win" needs two MATCHPLAYED and one WIN: 1 of 2 hands, shown as 50.
    const StatsCase cases[] = {
        {"natural", {P::MATCHPLAYED, P::BLACKJACK, P::WIN}, 1, 1, 0, 1, "100"},
        {"push", {P::MATCHPLAYED, P::PUSH}, 1, 0, 1, 0, "0"},
        {"loss then win", {P::MATCHPLAYED, P::MATCHPLAYED, P::WIN}, 2, 1, 0, 0, "50"},
        {"one in three", {P::MATCHPLAYED, P::WIN, P::MATCHPLAYED, P::MATCHPLAYED}, 3, 1, 0, 0, "33"},
        {"lost counts nothing", {P::LOST, P::LOST}, 0, 0, 0, 0, "0"},
        {"unknown value", {static_cast<P>(9)}, 0, 0, 0, 0, "0"},
    };
    for (const StatsCase& c : cases) {
        MoneyScene scene;
        EXPECT_FALSE(scene.has("MATCHESPLAYED"));
        for (P r : c.reports) MainApp::UpdatePlayerProfileData(r);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scene.stored("MATCHESPLAYED"), c.played);
        EXPECT_EQ(scene.stored("MATCHESWON"), c.won);
        EXPECT_EQ(scene.stored("MATCHESPUSH"), c.pushed);
        EXPECT_EQ(scene.stored("MATCHESBALCKJACK"), c.blackjack);
        // All four keys must exist even when the case reports nothing but losses or an unknown
        // value, so a zero above is a saved zero and not a missing entry.
        for (const char* key : {"MATCHESPLAYED", "MATCHESWON", "MATCHESPUSH", "MATCHESBALCKJACK"})
            EXPECT_TRUE(scene.has(key)) << key;
        // The profile follows every report even while it is closed.
        EXPECT_EQ(scene.profile().matchesPlayed->text, std::to_string(c.played));
        EXPECT_EQ(scene.profile().MatchesBalckjeacked->text, std::to_string(c.blackjack));
        EXPECT_EQ(scene.profile().winRatio->text, c.winRatio);
    }
}

TEST(StatisticsReports, FullscreenAdvertComesEveryTwentiethHandAfterTheHundredth) {
    struct Case {
        int storedPlayed;
        bool adsOn;
        std::vector<P> reports;
        int requests;
    };
    // The check runs on every kind of report and looks at the count after that report. A stored
    // 139 becomes 140 and asks once, then LOST finds 140 still there and asks again; a stored 200
    // with LOST alone asks once.
    const Case cases[] = {
        {119, true, {P::MATCHPLAYED, P::WIN}, 2},  // 120, asked again by the WIN report
        {99, true, {P::MATCHPLAYED}, 0},           // 100 is not past the hundredth
        {139, true, {P::MATCHPLAYED, P::LOST}, 2},
        {119, false, {P::MATCHPLAYED, P::WIN}, 0},
        {120, true, {P::MATCHPLAYED}, 0},  // 121
        {200, true, {P::LOST}, 1},
    };
    for (const Case& c : cases) {
        MoneyScene scene(SavedData{{{"MATCHESPLAYED", c.storedPlayed}}, {}}, moneytest::SceneOptions{.adsOn = c.adsOn});
        // Taken before the reports so that the difference below holds just the requests they
        // caused.
        const int preloaded = scene.adCalls("fullscreen create");  // the one loading since start
        for (P r : c.reports) MainApp::UpdatePlayerProfileData(r);
        // With none loaded, every ask starts loading a new one.
        EXPECT_EQ(scene.adCalls("fullscreen create") - preloaded, c.requests) << "stored " << c.storedPlayed;
    }
}

TEST(StatisticsReports, MissingServicesAreLoggedNotFatal) {
    MoneyScene scene(SavedData{{{"MATCHESPLAYED", 119}}, {}});
    // Switched on directly, so that the report reaching 120 gets as far as wanting an advert while
    // no manager is there to show one.
    scene.services.remoteSettings->isAdEnable = true;
    // Without the profile, a report does not create a missing key. MATCHESPLAYED still counts
    // because the saved data supplied it.
    scene.hub().playerProfile = {};
    platform::GameObject::destroy(scene.ads().gameObject());
    // Gives the engine a frame to deal with the destroyed object before the first report arrives.
    scene.step();
    MainApp::UpdatePlayerProfileData(P::MATCHPLAYED);
    EXPECT_EQ(scene.stored("MATCHESPLAYED"), 120);  // the key existed, so it still counts
    MainApp::UpdatePlayerProfileData(P::WIN);
    EXPECT_FALSE(scene.has("MATCHESWON"));  // nobody created it
}

TEST(MissionReports, ProgressCountsPastTheGoalAndLightsTheBadge) {
    // The first mission's goal starts out as 10, so 9 leaves the badge dark, the next win lights
    // it at 10, and another gives 11 because progress is not capped at the goal.
    MoneyScene scene(SavedData{{{"MISSION_1", 9}}, {}});
    platform::GameObject& badge = *scene.home.home->missionAlert;
    EXPECT_FALSE(badge.activeSelf());
    MainApp::updateMissionData(MissionType::WIN);
    EXPECT_EQ(scene.stored("MISSION_1"), 10);
    EXPECT_TRUE(badge.activeSelf());
    MainApp::updateMissionData(MissionType::WIN);
    EXPECT_EQ(scene.stored("MISSION_1"), 11);
}

TEST(MissionReports, EachTypeAdvancesItsOwnMission) {
    struct Case {
        MissionType type;
        int m1, m2, m3;
    };
    const Case cases[] = {{MissionType::WIN, 1, 0, 0},
                          {MissionType::BLACKJACK, 0, 1, 0},
                          {MissionType::WINWITH17PLUS, 0, 0, 1},
                          {static_cast<MissionType>(5), 0, 0, 0}};
    for (const Case& c : cases) {
        MoneyScene scene;
        auto& missions = *scene.missionsParts.missions;
        // Building the scene may already have refreshed the screen, so the test counts from here
        // and not from zero.
        const int refreshes = missions.refreshCount();
        MainApp::updateMissionData(c.type);
        EXPECT_EQ(missions.refreshCount(), refreshes + 1);  // refreshed whatever the type
        EXPECT_EQ(scene.stored("MISSION_1"), c.m1);
        EXPECT_EQ(scene.stored("MISSION_2"), c.m2);
        EXPECT_EQ(scene.stored("MISSION_3"), c.m3);
        // The refresh creates the goals with their first-run values.
        EXPECT_EQ(scene.stored("MISSION_REQRD_1"), 10);
        EXPECT_EQ(scene.stored("MISSION_REQRD_2"), 20);
        EXPECT_EQ(scene.stored("MISSION_REQRD_3"), 20);
        // One step of progress is far below the goals of 10, 20 and 20, so the badge must stay
        // off.
        EXPECT_FALSE(scene.home.home->missionAlert->activeSelf());
    }
}

}  // namespace
}  // namespace cardova
