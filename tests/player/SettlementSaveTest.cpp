// One settled hand is one save: a kill at any moment of the settlement leaves
// the file with all of its changes or none of them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/StoreFiles.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "player/MoneyScene.h"
#include "table/HandReports.h"
#include "table/HandState.h"
#include "table/Outcomes.h"

namespace cardova {
namespace {

TEST(SettlementSave, AllOfAHandsChangesReachTheFileInOneTransaction) {
    enginetest::LogCapture log;
    storetest::ScratchFolder folder;
    const auto file = folder / "cardova.db";
    moneytest::MoneyScene scene(platform::SqlitePreferenceStore::open(file));
    scene.screen().currentBet = 100;
    const auto before = storetest::readRawStore(file);
    ASSERT_EQ(before.at("PLAYERCOIN"), "2000");

    // What a kill would leave at each moment of the settlement: the file as it is then.
    std::vector<std::map<std::string, std::string>> mid;
    int playedSeenByGame = -1;
    HandReports reports;
    const platform::Subscription snapshot = reports.sending.listen([&](const HandStep&) {
        mid.push_back(storetest::readRawStore(file));
        if (playedSeenByGame < 0 && scene.has("MATCHESPLAYED")) playedSeenByGame = scene.stored("MATCHESPLAYED");
    });
    scene.engine().mainThread().post([&] {
        reports.sendAll(naturalOutcome(18), settledOutcome(naturalOutcome(18), HandState{}, scene.screen().currentBet), scene.gamePlayScreen);
        mid.push_back(storetest::readRawStore(file));
    });
    scene.step();

    ASSERT_GE(mid.size(), 8u);
    for (std::size_t i = 0; i < mid.size(); ++i) EXPECT_EQ(mid[i], before) << "the file changed before step " << i;
    EXPECT_EQ(playedSeenByGame, 1) << "the game reads its own change at once";
    const auto after = storetest::readRawStore(file);
    const std::map<std::string, std::string> settled = {
        {"MATCHESPLAYED", "1"}, {"MATCHESWON", "1"}, {"MATCHESBALCKJACK", "1"}, {"MATCHESPUSH", "0"},
        {"MISSION_1", "1"},     {"MISSION_2", "1"},  {"MISSION_3", "1"},        {"PLAYERXP", "20"},
        {"PLAYERCOIN", "2200"},
    };
    for (const auto& [key, value] : settled) EXPECT_EQ(after.count(key) ? after.at(key) : "absent", value) << key;
}

}  // namespace
}  // namespace cardova
