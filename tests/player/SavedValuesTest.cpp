// Saved values as a damaged file or a hostile user leaves them: each is
// repaired to its sound range on load, with a line naming the key and the
// value turned down, and every sound value is kept as it is.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/StoreFiles.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "player/MoneyScene.h"
#include "player/UserStatsManager.h"
#include "screens/PlayerProfile.h"
#include "table/HandReports.h"
#include "table/HandState.h"
#include "table/Outcomes.h"

namespace cardova {
namespace {

using storetest::RawRow;

// What happens between loading the file and checking it: either no play at all, or one natural
// reported at a stake of 100.
enum class Play { Nothing, Natural };

// One damaged or sound store and what must become of it. A null winShown skips the profile check,
// and an empty logged list turns the log check round: no complaint about a saved value may appear.
struct SavedCase {
    const char* name;
    std::vector<RawRow> rows;
    Play play;
    // Keys left out here are not compared, so a case lists just the ones it is about.
    std::map<std::string, std::string> fileAfter;  // what the file must hold at the end
    const char* levelShown;
    const char* coinsShown;
    const char* winShown;                                // profile win %, or nullptr
    std::vector<std::pair<std::string, std::string>> logged;  // key and rejected value, on one line
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SavedCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SavedCase& c, std::ostream* os) { *os << c.name; }

// The type label and the value are independent, which is how a mismatch is made: quotes inside the
// value make it text, so i("PLAYERCOIN", "'abc'") is a row marked int that holds letters.
RawRow i(const std::string& key, const std::string& value) { return {key, "int", value}; }
RawRow s(const std::string& key, const std::string& value) { return {key, "string", value}; }

// The largest 32-bit int. It must stay above kCases, which copies it and keeps its c_str()
// pointer; objects in one file are initialised from top to bottom.
const std::string kMax = "2147483647";

// The wide values are chosen to look harmless if cut to 32 bits: 4294967316 is 2^32 + 20 and would
// turn into 20. Read whole, it is held at the int maximum, while its negative twin falls back to
// the starting 2000 coins. Experience of 70 at level 1, which needs 50, becomes level 2 with 0, so
// the surplus 20 is not carried over. At level 2 the need is 100, which makes 99 the highest sound
// value.
const SavedCase kCases[] = {
    {"SoundRecordIsKeptAsItIs",
     {s("PLAYERNAME", "'Ann'"), i("PLAYERCOIN", "150000"), i("PLAYERLEVEL", "31"), i("PLAYERXP", "9999"),
      i("MATCHESPLAYED", "10"), i("MATCHESWON", "7"), i("MATCHESPUSH", "1"), i("MATCHESBALCKJACK", "2"),
      i("MISSION_1", "3"), i("MISSION_2", "25"), i("MISSION_3", "0"), i("MISSION_REQRD_1", "10"),
      i("MISSION_REQRD_2", "20"), i("MISSION_REQRD_3", "20")},
     Play::Nothing,
     {{"PLAYERNAME", "Ann"}, {"PLAYERCOIN", "150000"}, {"PLAYERLEVEL", "31"}, {"PLAYERXP", "9999"},
      {"MATCHESPLAYED", "10"}, {"MATCHESWON", "7"}, {"MATCHESPUSH", "1"}, {"MATCHESBALCKJACK", "2"},
      {"MISSION_1", "3"}, {"MISSION_2", "25"}, {"MISSION_3", "0"}, {"MISSION_REQRD_1", "10"}},
     "31", "150000", "70", {}},
    {"DigitsSavedAsTextAreTheNumber", {i("PLAYERCOIN", "'2500'")}, Play::Nothing, {}, "1", "2500", nullptr, {}},
    {"BoundaryValuesAreSound",
     {i("PLAYERCOIN", kMax), i("MATCHESPLAYED", "5"), i("MATCHESWON", "5"), i("PLAYERLEVEL", "2"), i("PLAYERXP", "99")},
     Play::Nothing, {{"PLAYERCOIN", kMax}, {"MATCHESWON", "5"}, {"PLAYERXP", "99"}}, "2", kMax.c_str(), "100", {}},

    // Counters at the top of the int range stay there instead of overflowing.
    {"CountersAtTheIntLimitStayThere",
     {i("MATCHESPLAYED", kMax), i("MATCHESWON", kMax), i("MATCHESBALCKJACK", kMax), i("MISSION_1", kMax),
      i("MISSION_2", kMax), i("MISSION_3", kMax)},
     Play::Natural,
     {{"MATCHESPLAYED", kMax}, {"MATCHESWON", kMax}, {"MATCHESBALCKJACK", kMax}, {"MISSION_1", kMax},
      {"MISSION_2", kMax}, {"MISSION_3", kMax}, {"PLAYERCOIN", "2200"}, {"PLAYERXP", "20"}},
     "1", "2200", "100",
     {{"MATCHESPLAYED", kMax}, {"MATCHESWON", kMax}, {"MATCHESBALCKJACK", kMax}, {"MISSION_1", kMax},
      {"MISSION_2", kMax}, {"MISSION_3", kMax}}},
    // At the top level the experience fills to the level's need and stays.
    {"TopLevelExperienceFillsAndStays", {i("PLAYERLEVEL", "999"), i("PLAYERXP", "9990")}, Play::Natural,
     {{"PLAYERLEVEL", "999"}, {"PLAYERXP", "10000"}}, "999", "2200", nullptr, {}},
    {"LevelAtTheIntLimitWithExperienceOverItsNeed", {i("PLAYERLEVEL", kMax), i("PLAYERXP", "20000")}, Play::Nothing,
     {{"PLAYERLEVEL", "999"}, {"PLAYERXP", "10000"}}, "999", "2000", nullptr,
     {{"PLAYERLEVEL", kMax}, {"PLAYERXP", "20000"}}},

    // Integers wider than 32 bits are read whole and kept at the int bound.
    {"CoinsWiderThan32Bits", {i("PLAYERCOIN", "4294967316")}, Play::Natural, {{"PLAYERCOIN", kMax}}, "1",
     kMax.c_str(), nullptr, {{"PLAYERCOIN", "4294967316"}}},
    {"NegativeCoinsWiderThan32Bits", {i("PLAYERCOIN", "-4294967316")}, Play::Nothing, {{"PLAYERCOIN", "2000"}}, "1",
     "2000", nullptr, {{"PLAYERCOIN", "-4294967316"}}},

    // Values out of range or of the wrong type.
    {"LevelFarAboveTheTop", {i("PLAYERLEVEL", "1000000")}, Play::Nothing, {{"PLAYERLEVEL", "999"}}, "999", "2000",
     nullptr, {{"PLAYERLEVEL", "1000000"}}},
    {"LevelBelowOne", {i("PLAYERLEVEL", "0")}, Play::Nothing, {{"PLAYERLEVEL", "1"}}, "1", "2000", nullptr,
     {{"PLAYERLEVEL", "0"}}},
    {"MoreWinsThanHands", {i("MATCHESPLAYED", "3"), i("MATCHESWON", "50")}, Play::Nothing,
     {{"MATCHESPLAYED", "3"}, {"MATCHESWON", "3"}}, "1", "2000", "100", {{"MATCHESWON", "50"}}},
    {"NegativeHandsPlayed", {i("MATCHESPLAYED", "-1")}, Play::Nothing, {{"MATCHESPLAYED", "0"}}, "1", "2000", "0",
     {{"MATCHESPLAYED", "-1"}}},
    {"NegativeCounters", {i("MATCHESPUSH", "-2"), i("MATCHESBALCKJACK", "-7"), i("MISSION_2", "-3")}, Play::Nothing,
     {{"MATCHESPUSH", "0"}, {"MATCHESBALCKJACK", "0"}, {"MISSION_2", "0"}}, "1", "2000", nullptr,
     {{"MATCHESPUSH", "-2"}, {"MATCHESBALCKJACK", "-7"}, {"MISSION_2", "-3"}}},
    {"CoinsThatAreNotANumber", {i("PLAYERCOIN", "'abc'")}, Play::Nothing, {{"PLAYERCOIN", "2000"}}, "1", "2000",
     nullptr, {{"PLAYERCOIN", "abc"}}},
    {"CoinsSavedAsAString", {s("PLAYERCOIN", "'abc'")}, Play::Nothing, {{"PLAYERCOIN", "2000"}}, "1", "2000", nullptr,
     {{"PLAYERCOIN", "abc"}}},
    {"CoinsWithAFraction", {i("PLAYERCOIN", "2500.5")}, Play::Nothing, {{"PLAYERCOIN", "2000"}}, "1", "2000", nullptr,
     {{"PLAYERCOIN", "2500.5"}}},
    {"NegativeExperience", {i("PLAYERXP", "-5")}, Play::Nothing, {{"PLAYERXP", "0"}}, "1", "2000", nullptr,
     {{"PLAYERXP", "-5"}}},
    {"ExperienceOverTheLevelsNeed", {i("PLAYERLEVEL", "1"), i("PLAYERXP", "70")}, Play::Nothing,
     {{"PLAYERLEVEL", "2"}, {"PLAYERXP", "0"}}, "2", "2000", nullptr, {{"PLAYERXP", "70"}}},
    {"MissionGoalOfZero", {i("MISSION_REQRD_1", "0")}, Play::Nothing, {{"MISSION_REQRD_1", "10"}}, "1", "2000", nullptr,
     {{"MISSION_REQRD_1", "0"}}},
    {"NameSavedAsANumber", {i("PLAYERNAME", "42")}, Play::Nothing, {{"PLAYERNAME", "Guest_User"}}, "1", "2000",
     nullptr, {{"PLAYERNAME", "42"}}},
};

// Both members exist before the test body runs, so the log is already being captured when the
// store is opened and its complaints are not missed. Each case gets a fixture of its own, and with
// it its own log and folder.
class SavedValues : public testing::TestWithParam<SavedCase> {
protected:
    enginetest::LogCapture log;
    storetest::ScratchFolder folder;
};

TEST_P(SavedValues, AreRepairedOnLoadAndLoggedWhileSoundOnesAreKept) {
    const SavedCase& c = GetParam();
    const auto file = folder / "cardova.db";
    // Written as raw rows because the store's typed setters could not produce such values, for
    // example letters in an int row.
    storetest::writeRawStore(file, c.rows);
    {
        // The scene owns the engine and, through it, the store. The enclosing block destroys them
        // before the file is read back, so the checks below see what was finally left on disk.
        moneytest::MoneyScene scene(platform::SqlitePreferenceStore::open(file));
        if (c.play == Play::Natural) {
            // The stake is set directly, so no coins are taken for it. The natural then adds 200
            // coins and 20 experience: a fresh record goes from 2000 to 2200. At level 999 the 20
            // would lift 9990 to 10010, but it stops at the 10000 that level needs.
            scene.screen().currentBet = 100;
            HandReports reports;
            reports.sendAll(naturalOutcome(18), settledOutcome(naturalOutcome(18), HandState{}, scene.screen().currentBet), scene.gamePlayScreen);
        }
        // A coin label may count up to a new balance, so it gets a second to come to rest before
        // its text is compared.
        scene.run(1.0f);
        EXPECT_EQ(scene.homeHud().playerLevel->text, c.levelShown);
        EXPECT_EQ(scene.tableHud().playerLevel->text, c.levelShown);
        EXPECT_EQ(scene.homeHud().playerCoins->text, c.coinsShown);
        if (c.winShown) {
            // Refills the profile's labels from the current record, as the screen has not been
            // opened here.
            scene.profile().populateProfileScreen();
            EXPECT_EQ(scene.profile().winRatio->text, c.winShown);
        }
    }
    const auto after = storetest::readRawStore(file);
    for (const auto& [key, value] : c.fileAfter) {
        auto it = after.find(key);
        // The assertion leaves the test when the key is missing; going on would dereference the
        // end iterator on the next line.
        ASSERT_NE(it, after.end()) << key << " is not in the file";
        EXPECT_EQ(it->second, value) << key;
    }
    // Everything above or below Info counts as a complaint, whatever part of the game logged it;
    // the text is sorted out afterwards.
    std::vector<std::string> complaints;
    for (const auto& l : log.lines)
        if (l.level != platform::LogLevel::Info) complaints.push_back(l.text);
    for (const auto& [key, rejected] : c.logged) {
        // Key and value must stand on the same line. For MATCHESWON saved as 50, one line with the
        // key and another with 50 would not do.
        bool named = false;
        for (const auto& line : complaints)
            named |= line.find(key) != std::string::npos && line.find(rejected) != std::string::npos;
        EXPECT_TRUE(named) << "no line names " << key << " and " << rejected;
    }
    // Other warnings are tolerated here; just those containing "saved" fail the case. This also
    // covers experience that fills up at the top level during play, which is no damaged value and
    // must pass without such a line.
    if (c.logged.empty()) {
        for (const auto& line : complaints)
            EXPECT_EQ(line.find("saved"), std::string::npos) << "a sound record was complained about: " << line;
    }
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores, with no spaces.
INSTANTIATE_TEST_SUITE_P(Store, SavedValues, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SavedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace cardova
