/*
 * Checks the leaderboard from its SQLite file up to the overlay on the screen. The table tests
 * open a file in a temporary folder, report scores, and often close and reopen it or touch it
 * through a raw SQLite connection to play a restart, damage or another program. The service tests
 * put the games service into an engine, sign in, report scores and read the labels of the
 * leaderboard overlay by object name. Three rules run through them: each player keeps the best
 * score per board, equal scores rank by player id, and a file that cannot be used is moved aside
 * and not deleted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sqlite3.h>

#include "../EngineFixture.h"
#include "app/ProgramRun.h"
#include "platform/Clients.h"
#include "platform/games/DisplayName.h"
#include "platform/games/LocalGamesService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Text.h"

namespace clienttest {
namespace {

using platform::GameObject;
using platform::LeaderboardTable;

// The raw SQL in the tests below spells this name out again, so the two must be changed together.
const std::string kBoard = "cardova_coins";

TEST(LeaderboardTableTest, EachPlayerKeepsTheBestScoreAcrossReportsAndRestarts) {
    apptest::TempDir dir;
    auto file = platform::leaderboardFileIn(dir.path());
    {
        auto table = LeaderboardTable::open(file);
        ASSERT_TRUE(table->persistent());
        // Every report succeeds, also 50 and 200, which do not beat the score already held. True
        // means the report was handled, not that the score rose.
        for (std::int64_t s : {100, 50, 300, 200}) EXPECT_TRUE(table->report(kBoard, "ann", s));
        EXPECT_TRUE(table->report(kBoard, "bob", 250));
        // The same player on another board. If boards were mixed, ann's best below would be 900
        // and not 300.
        EXPECT_TRUE(table->report("other_board", "ann", 900));
    }
    // The first table went out of scope above, so these rows come from the file.
    auto again = LeaderboardTable::open(file);
    auto rows = again->top(kBoard, 10);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].player, "ann");
    EXPECT_EQ(rows[0].score, 300);
    EXPECT_EQ(rows[1].player, "bob");
    EXPECT_EQ(rows[1].rank, 2);
    again->report(kBoard, "ann", 120);  // a lower balance later
    EXPECT_EQ(again->rowOf(kBoard, "ann")->score, 300);
}

TEST(LeaderboardTableTest, HostileNamesAreStoredAsTheyAreAndShownSafely) {
    apptest::TempDir dir;
    auto table = LeaderboardTable::open(platform::leaderboardFileIn(dir.path()));
    // One name holds a NUL byte and is built with its length, 10, because a plain literal would
    // end at the NUL.
    const std::vector<std::string> names{
        "Robert'); DROP TABLE scores;--", "\"quoted\" 'single'", "%s%n%x", std::string("nul\0inside", 10),
        "bad \xff\xfe utf-8 \xc3", "line\nbreak\ttab", std::string(5000, 'W'), "",
    };
    // Rising scores give every name its own place, and the limit of 20 rows below is above the
    // number of names, so none is cut off.
    std::int64_t score = 1000;
    for (const auto& n : names) EXPECT_TRUE(table->report(kBoard, n, score++));
    auto rows = table->top(kBoard, 20);
    ASSERT_EQ(rows.size(), names.size()) << "the table survived every name";
    for (const auto& n : names) {
        // Shortened so that a failure does not print 5000 letters.
        SCOPED_TRACE(n.substr(0, 40));
        auto row = table->rowOf(kBoard, n);
        ASSERT_TRUE(row.has_value());
        // A longer name is stored cut to kMaxPlayerBytes. rowOf is given the full name, so it has
        // to cut it the same way to find the row.
        EXPECT_EQ(row->player, n.substr(0, LeaderboardTable::kMaxPlayerBytes));
    }
    struct Shown {
        std::string raw;
        std::string shown;
    };
    // Long names keep their first 20 characters and get three dots. Each byte that is not valid
    // UTF-8 becomes one replacement character, so \xff\xfe gives two. Control characters vanish
    // without leaving a space, and a name with nothing visible left becomes "Player".
    for (const auto& c : std::vector<Shown>{
             {"Robert'); DROP TABLE scores;--", "Robert'); DROP TABLE..."},
             {"bad \xff\xfe utf-8 \xc3", "bad \xEF\xBF\xBD\xEF\xBF\xBD utf-8 \xEF\xBF\xBD"},
             {"line\nbreak\ttab", "linebreaktab"},
             {"\xF0\x9F\x82\xA1 ace", "\xF0\x9F\x82\xA1 ace"},
             {"\xC0\xAF overlong", "\xEF\xBF\xBD\xEF\xBF\xBD overlong"},
             {"", "Player"},
             {" \n ", "Player"},
         }) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(platform::displayName(c.raw), c.shown);
    }
}

TEST(LeaderboardTableTest, ADamagedFileIsMovedAsideAndANewTableStarted) {
    apptest::TempDir dir;
    auto file = platform::leaderboardFileIn(dir.path());
    // Not a SQLite header, so the damage shows as soon as the file is read.
    const std::string garbage(8192, 'Z');
    apptest::writeFile(file, garbage);
    // Has to exist before the table is opened, as the move is logged from within that call.
    enginetest::LogCapture log;
    auto table = LeaderboardTable::open(file);
    ASSERT_FALSE(table->movedAside().empty());
    EXPECT_EQ(apptest::readBytes(table->movedAside()), garbage) << "the damaged file is kept as it was";
    EXPECT_TRUE(table->persistent());
    EXPECT_TRUE(table->report(kBoard, "ann", 10));
    EXPECT_TRUE(log.hasError("moved to"));
}

TEST(LeaderboardTableTest, TheFileKeepsAnIndexInRankOrderAndRanksCountTiesByPlayer) {
    apptest::TempDir dir;
    auto file = platform::leaderboardFileIn(dir.path());
    struct Row {
        const char* player;
        std::int64_t score;
        int rank;
    };
    // Three players tie at 300 and take ranks 2, 3 and 4 in order of their ids. They do not share
    // a rank.
    const Row rows[] = {{"cat", 500, 1}, {"ann", 300, 2}, {"bob", 300, 3}, {"dan", 300, 4}, {"eve", 10, 5}};
    {
        auto table = LeaderboardTable::open(file);
        for (const Row& r : rows) ASSERT_TRUE(table->report(kBoard, r.player, r.score));
        ASSERT_TRUE(table->report("other_board", "zed", 400));  // another board ranks on its own
        for (const Row& r : rows) {
            SCOPED_TRACE(r.player);
            ASSERT_TRUE(table->rowOf(kBoard, r.player).has_value());
            EXPECT_EQ(table->rowOf(kBoard, r.player)->rank, r.rank);
        }
        const auto top = table->top(kBoard, 3);
        // The limit falls inside the tie: cat, ann and bob are listed and dan, with the same 300,
        // is not.
        ASSERT_EQ(top.size(), 3u);
        EXPECT_EQ(top[2].player, "bob");
    }
    // As the sqlite3 tool lists it: the board, the score downwards, then the player.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    std::vector<std::string> columns;
    // Reads the columns of the indexes on scores in their order. m.sql IS NOT NULL leaves out the
    // index SQLite makes by itself for a primary key, and i.key = 1 leaves out the row id it
    // appends to an index.
    const char* sql =
        "SELECT i.name, i.desc FROM sqlite_master m, pragma_index_xinfo(m.name) i "
        "WHERE m.type = 'index' AND m.tbl_name = 'scores' AND m.sql IS NOT NULL AND i.key = 1 ORDER BY m.name, i.seqno";
    ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (sqlite3_step(st) == SQLITE_ROW)
        columns.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) +
                          (sqlite3_column_int(st, 1) ? " DESC" : ""));
    sqlite3_finalize(st);
    sqlite3_close(db);
    // This order lets one board's rows be read from best to worst, ties included, without sorting.
    // Another order or a missing DESC would lose that.
    EXPECT_EQ(columns, (std::vector<std::string>{"board", "score DESC", "player"}));
}

TEST(LeaderboardTableTest, DamageDeepInTheFileIsFoundBeforeTheFirstWriteAndTheFileMovedAside) {
    apptest::TempDir dir;
    auto file = platform::leaderboardFileIn(dir.path());
    {
        auto table = LeaderboardTable::open(file);
        // Enough rows to make the file reach well past the part overwritten below.
        for (int i = 0; i < 3000; ++i) ASSERT_TRUE(table->report(kBoard, "player" + std::to_string(i), i));
    }
    {
        // Checkpointed into the file, then a run of pages past the header overwritten.
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        // Moves everything from the write-ahead log into the main file and then drops the log.
        // Otherwise sound pages in the log could stand in for the damaged ones, and the test would
        // prove nothing.
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // Opened for reading and writing so that the old content stays; out alone would empty the
        // file.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites bytes 32768 to 98303. The header and the first pages stay whole, so the file
        // still looks like a database when it is opened.
        f.seekp(8 * 4096);
        const std::string junk(16 * 4096, '\x5a');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    enginetest::LogCapture log;
    auto table = LeaderboardTable::open(file);
    // The report must go through even though the file was damaged: it lands in the new table and
    // not in the old one. The checks on the move come after it, since the damage need only be
    // found by then.
    EXPECT_TRUE(table->report(kBoard, "ann", 10));
    EXPECT_FALSE(table->movedAside().empty());
    EXPECT_TRUE(log.hasError("moved to"));
    ASSERT_EQ(table->top(kBoard, 10).size(), 1u) << "a new board was started";
    EXPECT_EQ(table->top(kBoard, 10)[0].player, "ann");
}

TEST(LeaderboardTableTest, AReportWhileAnotherProgramHoldsTheFileFailsAndTheNextOneLands) {
    apptest::TempDir dir;
    auto file = platform::leaderboardFileIn(dir.path());
    auto table = LeaderboardTable::open(file);
    ASSERT_TRUE(table->persistent());
    ASSERT_TRUE(table->report(kBoard, "ann", 100));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once without changing anything, as a second program in the middle of
    // a write would.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        enginetest::LogCapture log;
        // The failure is returned and logged, and the score of 200 is dropped: the row below still
        // says 100.
        EXPECT_FALSE(table->report(kBoard, "ann", 200));
        EXPECT_TRUE(log.hasError("a score cannot be kept"));
    }
    EXPECT_EQ(table->rowOf(kBoard, "ann")->score, 100) << "the table is still read while it is held";
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    EXPECT_TRUE(table->report(kBoard, "ann", 300));
    // Read through a second table on the same file, so the score is seen to be in the file and not
    // only in memory.
    EXPECT_EQ(LeaderboardTable::open(file)->rowOf(kBoard, "ann")->score, 300);
}

// The fields are filled by position, so a change to their order in LocalGamesSettings has to be
// followed here.
platform::LocalGamesSettings gamesSettings(const std::filesystem::path& dir, const std::string& player,
                                           bool signInFails = false) {
    return {platform::leaderboardFileIn(dir), player, kBoard, signInFails, {}};
}

// A file from before players had names keeps its rows, shown by their ids
// until a name is given; renaming keeps each row's id, score and rank.
TEST(LeaderboardTableTest, AnOlderFileKeepsItsRowsAndARenameKeepsTheirIds) {
    apptest::TempDir dir;
    const auto file = platform::leaderboardFileIn(dir.path());
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
        // The old layout: scores only, with no place for names. ann is on two boards, so the
        // rename below can be seen to reach both.
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE scores (board TEXT NOT NULL, player BLOB NOT NULL, score INTEGER NOT NULL,"
                               " PRIMARY KEY (board, player));"
                               "INSERT INTO scores VALUES('cardova_coins', CAST('ann' AS BLOB), 900),"
                               " ('cardova_coins', CAST('bob' AS BLOB), 700), ('other', CAST('ann' AS BLOB), 50);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    auto table = LeaderboardTable::open(file);
    ASSERT_TRUE(table->persistent());
    EXPECT_TRUE(table->movedAside().empty());
    // Holds table by reference, so after the reopening below it reads the new one. Each entry is
    // id, shown name and score; an id without a name is shown as itself.
    const auto names = [&] {
        std::vector<std::string> out;
        for (const auto& r : table->top(kBoard, 10)) out.push_back(r.player + ":" + r.name + ":" + std::to_string(r.score));
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"ann:ann:900", "bob:bob:700"}));
    ASSERT_TRUE(table->rename("ann", "Zoe"));
    // Raises the score and sets the name in one call.
    ASSERT_TRUE(table->report(kBoard, "bob", 800, "Bo"));
    EXPECT_EQ(names(), (std::vector<std::string>{"ann:Zoe:900", "bob:Bo:800"}));
    // 100 is below the 800 held and no name comes with it, so neither the score nor the name may
    // change.
    ASSERT_TRUE(table->report(kBoard, "bob", 100));  // no name given: the kept one stays
    auto row = table->rowOf("other", "ann");
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->name, "Zoe");  // every board
    // Closes the file first. Assigning alone would open the second table while the first was still
    // open.
    table.reset();
    table = LeaderboardTable::open(file);
    EXPECT_EQ(names(), (std::vector<std::string>{"ann:Zoe:900", "bob:Bo:800"}));
}

class GamesServiceTest : public ::testing::Test {
protected:
    // The service is bound to one player id and to the file in dir, so a test can fill that file
    // beforehand through a table of its own.
    platform::Services services(const std::string& player, bool signInFails = false) {
        platform::Services s;
        s.games = std::make_unique<platform::LocalGamesService>(gamesSettings(dir.path(), player, signInFails));
        return s;
    }
    // Signs in and waits for the answer.
    static bool signIn(platform::Engine& engine) {
        // The answer must not arrive inside the call but with the next frame. If it has not come
        // by then, value_or counts it as a failed sign-in.
        std::optional<bool> result;
        platform::gamesService().authenticate([&](bool ok) { result = ok; });
        EXPECT_FALSE(result.has_value());
        engine.frame(1.0f / 60);
        return result.value_or(false);
    }
    static std::string label(platform::Engine& e, const std::string& name) {
        GameObject* o = e.scene().find(name);
        return o ? o->get<platform::Text>()->text : "<none>";
    }

    // The engines are locals of the tests, so they are gone before this folder and the log are
    // destroyed.
    apptest::TempDir dir;
    enginetest::LogCapture log;
};

TEST_F(GamesServiceTest, SignInOutAndInAgainAndOnlyASignedInPlayerScores) {
    platform::Engine engine(services("ann"));
    auto& games = platform::gamesService();
    EXPECT_FALSE(games.isAuthenticated());
    games.reportScore(500, kBoard, nullptr);
    ASSERT_TRUE(signIn(engine));
    games.signOut();
    EXPECT_FALSE(games.isAuthenticated());
    ASSERT_TRUE(signIn(engine));
    // Tells no answer from a refusal: the check below needs the callback to have run, and with
    // true.
    std::optional<bool> reported;
    games.reportScore(2000, kBoard, [&](bool ok) { reported = ok; });
    engine.frame(1.0f / 60);
    EXPECT_EQ(reported, true);
    auto rows = static_cast<platform::LocalGamesService&>(games).table().top(kBoard, 10);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, 2000) << "the report made while signed out was not kept";
}

TEST_F(GamesServiceTest, SignInFailsWhenTheSettingsSaySo) {
    platform::Engine engine(services("ann", true));
    EXPECT_FALSE(signIn(engine));
    EXPECT_FALSE(platform::gamesService().isAuthenticated());
}

TEST_F(GamesServiceTest, TheLeaderboardShowsTheTopTenWithThePlayersRowMarked) {
    {
        auto table = LeaderboardTable::open(platform::leaderboardFileIn(dir.path()));
        // p1 to p12 hold 100 to 1200, so the rank before any change is 13 minus the number.
        for (int i = 1; i <= 12; ++i) table->report(kBoard, "p" + std::to_string(i), i * 100);
    }
    platform::Engine engine(services("p5"));
    engine.buildScene("Game", [](platform::Scene&) { GameObject::create("Screen"); });
    ASSERT_TRUE(signIn(engine));
    // 1150 lies between p12 with 1200 and p11 with 1100, so p5 moves from rank 8 to rank 2.
    platform::gamesService().reportScore(1150, kBoard, nullptr);  // p5 climbs to second place
    platform::gamesService().showLeaderboardUI();
    engine.frame(1.0f / 60);
    GameObject* root = engine.scene().find("Leaderboard");
    ASSERT_TRUE(root && root->activeInHierarchy());
    EXPECT_NE(root->get<platform::Modal>(), nullptr);
    // p5 no longer stands at 500, so p4 follows p6 directly, and p2 and p1 fall outside the ten.
    const std::vector<std::vector<std::string>> expected{
        {"1", "p12", "1200"}, {"2", "p5", "1150"}, {"3", "p11", "1100"}, {"4", "p10", "1000"},
        {"5", "p9", "900"},   {"6", "p8", "800"},  {"7", "p7", "700"},   {"8", "p6", "600"},
        {"9", "p4", "400"},   {"10", "p3", "300"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::string row = "LeaderboardRow" + std::to_string(i);
        EXPECT_EQ((std::vector<std::string>{label(engine, row + "Rank"), label(engine, row + "Name"),
                                            label(engine, row + "Score")}),
                  expected[i]);
        // Only the player's own row, the second, may carry a mark.
        EXPECT_EQ(engine.scene().find(row + "Mark") != nullptr, i == 1) << row;
    }
    // Rows count from 0, so row 10 is the extra line under the ten, used when the player is not
    // among them.
    EXPECT_EQ(engine.scene().find("LeaderboardRow10Name"), nullptr) << "the player is in the top 10";
    engine.scene().find("LeaderboardClose")->get<platform::Button>()->press();
    // The overlay is looked for only after a frame has run, once its removal has taken effect.
    engine.frame(1.0f / 60);
    EXPECT_EQ(engine.scene().find("Leaderboard"), nullptr);
}

TEST_F(GamesServiceTest, APlayerBelowTheTopTenSeesTheirOwnRankUnderIt) {
    {
        auto table = LeaderboardTable::open(platform::leaderboardFileIn(dir.path()));
        for (int i = 1; i <= 12; ++i) table->report(kBoard, "p" + std::to_string(i), i * 100);
    }
    platform::Engine engine(services("p1"));
    engine.buildScene("Game", [](platform::Scene&) { GameObject::create("Screen"); });
    // Shown without signing in and read before any frame has run. With 100 points p1 is last of
    // twelve, so the extra line says 12.
    platform::gamesService().showLeaderboardUI();
    EXPECT_EQ(label(engine, "LeaderboardRow10Rank"), "12");
    EXPECT_EQ(label(engine, "LeaderboardRow10Name"), "p1");
    EXPECT_NE(engine.scene().find("LeaderboardRow10Mark"), nullptr);
}

// A big board: the rank under the top 10 is counted off the main loop and
// kept. After each change below (the player's own climb, another player
// passing, another program writing rows, ties either side) the rank shown
// must be the one the file holds at that moment.
TEST_F(GamesServiceTest, ThePlayersRankOnABigBoardFollowsEveryChange) {
    constexpr int kRows = 5000;
    const auto file = platform::leaderboardFileIn(dir.path());
    { auto made = LeaderboardTable::open(file); }
    // Opens its own connection for each statement, so the service sees the change as coming from
    // another program and gets no notice of it.
    const auto sql = [&](const std::string& statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    };
    // p0 scores 50000, p1 49990, ... and "me" takes the place of p2500: 25000, rank 2501.
    sql("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " + std::to_string(kRows) +
        ") INSERT INTO scores(board, player, score) SELECT 'cardova_coins', "
        "CAST(CASE WHEN i = 2500 THEN 'me' ELSE 'p' || i END AS BLOB), (5000 - i) * 10 FROM n");

    platform::Engine engine(services("me"));
    engine.buildScene("Game", [](platform::Scene&) { GameObject::create("Screen"); });
    ASSERT_TRUE(signIn(engine));
    auto& games = static_cast<platform::LocalGamesService&>(platform::gamesService());
    // Rank and score are texts because they are compared with the labels on the screen.
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* rank;
        const char* score;
    };
    // Each step builds on the ones before, so adding or moving one means counting the later ranks
    // again. At 26005, p0 to p2399 are ahead, which makes rank 2401. At 27000, p0 has dropped
    // away, p1 to p2299 are ahead with p4999 and zz, 2301 in all, and p2300 ties but sorts after
    // "me": rank 2302.
    const Step steps[] = {
        {"as the file holds it", [] {}, "2501", "25000"},
        {"the player climbs past 100 players", [&] { games.reportScore(26005, kBoard, nullptr); }, "2401", "26005"},
        {"a lower balance changes nothing", [&] { games.reportScore(100, kBoard, nullptr); }, "2401", "26005"},
        {"the last player passes the player",
         [&] { ASSERT_TRUE(games.table().report(kBoard, "p4999", 30000)); }, "2402", "26005"},
        {"another program adds a row ahead",
         [&] { sql("INSERT INTO scores(board, player, score) VALUES('cardova_coins', CAST('zz' AS BLOB), 900000)"); },
         "2403", "26005"},
        {"a tie ranks by player: one before, one after",
         [&] {
             // "a" sorts before "me" and counts as ahead; "z" sorts after and does not. Two rows
             // are added, but the rank falls by one.
             sql("INSERT INTO scores(board, player, score) VALUES('cardova_coins', CAST('a' AS BLOB), 26005),"
                 " ('cardova_coins', CAST('z' AS BLOB), 26005)");
         },
         "2404", "26005"},
        {"another board changes nothing",
         [&] { ASSERT_TRUE(games.table().report("other_board", "p1", 999999)); }, "2404", "26005"},
        {"another program lowers a row ahead below the player",
         [&] { sql("UPDATE scores SET score = 5 WHERE board = 'cardova_coins' AND player = CAST('p0' AS BLOB)"); },
         "2403", "26005"},
        {"the player climbs onto a tie, before the players after it",
         [&] { games.reportScore(27000, kBoard, nullptr); }, "2302", "27000"},
        {"the player climbs past most of the board at once",
         [&] { games.reportScore(49005, kBoard, nullptr); }, "101", "49005"},
        {"and past a few more", [&] { games.reportScore(49025, kBoard, nullptr); }, "99", "49025"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        games.showLeaderboardUI();
        engine.frame(1.0f / 60);  // the last opening's overlay is gone
        // One frame after opening, the label must already hold the right rank. A rank kept from
        // the step before would fail here, because most steps change it.
        EXPECT_EQ(label(engine, "LeaderboardRow10Rank"), step.rank);
        EXPECT_EQ(label(engine, "LeaderboardRow10Name"), "me");
        EXPECT_EQ(label(engine, "LeaderboardRow10Score"), step.score);
    }
}

}  // namespace
}  // namespace clienttest
