// The headless runner played as a player and a careless script writer would:
// input in the frame a screen appears, input under an open popup, odd files
// and a very long stored name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "ProgramRun.h"

namespace {

using apptest::lastScreen;
using apptest::runCardova;
using apptest::TempDir;
using testing::HasSubstr;
using testing::Not;

// A store holding one saved string, written as the game writes it.
void storeString(const std::filesystem::path& dir, const std::string& key, const std::string& value) {
    std::filesystem::create_directories(dir);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "cardova.db").string().c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
                 "('int', 'string')), value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, 'string', ?2)", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST(RunnerInputTest, ADealInTheFrameTheTableAppearsIsPlayedOut) {
    TempDir dir;
    // The home screen's slide ends after 0.3 s: Return comes in the first frame the table is shown.
    for (const char* deal : {"key Return", "press DealButton"}) {
        SCOPED_TRACE(deal);
        auto run = runCardova(dir, "--script - --seed 3 --data-dir d" + std::string(deal).substr(0, 1),
                              "waitfor PlayButton\npress PlayButton\nwait 0.3\n" + std::string(deal) + "\nwait 10\ndump\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::string screen = lastScreen(run.out);
        EXPECT_THAT(screen, HasSubstr("card:")) << "the hand was dealt";
        // The player can act: the hand waits for a decision or is over with the deal back.
        EXPECT_TRUE(screen.find("button StandButton") != std::string::npos ||
                    screen.find("button DealButton") != std::string::npos)
            << screen;
    }
}

TEST(RunnerInputTest, WithTheProfileOpenOverTheTableKeysAndPressesReachOnlyTheProfile) {
    TempDir dir;
    const std::string open = "waitfor PlayButton\npress PlayButton\nwait 1\npress TableHUD\nwait 1\n";
    auto keys = runCardova(dir, "--script - --seed 4 --data-dir a", open + "key Return\nwait 4\nkey S\nwait 4\ndump\n");
    ASSERT_EQ(keys.exitCode, 0) << keys.err;
    std::string screen = lastScreen(keys.out);
    EXPECT_THAT(screen, HasSubstr("label \"PROFILE\""));
    EXPECT_THAT(screen, HasSubstr("button CloseButton"));
    // Nothing at the table moved: no card, and the table is not even listed under the popup.
    EXPECT_THAT(screen, Not(HasSubstr("card:")));
    EXPECT_THAT(screen, Not(HasSubstr("DealButton")));

    auto press = runCardova(dir, "--script - --seed 4 --data-dir b", open + "press DealButton\n");
    EXPECT_EQ(press.exitCode, 1);
    EXPECT_THAT(press.err, HasSubstr("line 6: press DealButton: DealButton is under the open popup ProfileScreen"));

    // Closed again, the table takes its keys.
    auto closed = runCardova(dir, "--script - --seed 4 --data-dir c",
                             open + "press CloseButton\nwait 1\nkey Return\nwait 4\ndump\n");
    ASSERT_EQ(closed.exitCode, 0) << closed.err;
    EXPECT_THAT(lastScreen(closed.out), HasSubstr("card:"));
}

TEST(RunnerInputTest, DumpListsAButtonExactlyWhenPressCanPressIt) {
    TempDir dir;
    struct Case {
        const char* what;
        std::string before;  // then: dump, press the button
        const char* button;
    };
    const Case cases[] = {
        {"the home screen under the table's felt", "waitfor PlayButton\npress PlayButton\nwait 1\n", "PlayButton"},
        {"the profile in the frame it opens", "waitfor PlayButton\npress PlayButton\nwait 1\npress TableHUD\n", "CloseButton"},
        {"the profile grown", "waitfor PlayButton\npress PlayButton\nwait 1\npress TableHUD\nwait 1\n", "CloseButton"},
        {"the table under the profile", "waitfor PlayButton\npress PlayButton\nwait 1\npress TableHUD\nwait 1\n", "DealButton"},
        {"the table", "waitfor PlayButton\npress PlayButton\nwait 1\n", "DealButton"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto run = runCardova(dir, "--script - --seed 2 --data-dir d" + std::to_string(n++),
                              c.before + "dump\npress " + c.button + "\n");
        const bool listed = lastScreen(run.out).find("button " + std::string(c.button) + "\n") != std::string::npos;
        EXPECT_EQ(listed, run.exitCode == 0) << run.err << lastScreen(run.out);
    }
}

TEST(RunnerInputTest, FoldersByteOrderMarksAndLongLinesAreHandled) {
    TempDir dir;
    std::filesystem::create_directories(dir / "scripts");
    std::filesystem::create_directories(dir / "settings");
    apptest::writeFile(dir / "bom.txt", "\xEF\xBB\xBFwaitfor PlayButton\npress PlayButton\nwait 1\ndump\n");
    const std::string longName(5000, 'X');
    apptest::writeFile(dir / "long.txt", "press " + longName + " now\n");
    struct Case {
        std::string args, message;
        int exitCode;
    };
    const Case cases[] = {
        {"--script scripts", "cardova: cannot read the script scripts: it is a folder", 2},
        {"--headless --config settings", "cardova: settings: is a folder, not a settings file", 2},
        {"--script bom.txt --data-dir d", "", 0},
        {"--script long.txt --data-dir d", "long.txt:1: press takes one name, not \"XXXX", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        auto run = runCardova(dir, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.message));
        EXPECT_LT(run.err.size(), 400u) << "a message stays short";
        if (c.exitCode == 0) {
            EXPECT_THAT(run.out, HasSubstr("button DealButton"));
        }
    }
}

TEST(RunnerInputTest, AVeryLongStoredNameCostsNoMoreMemoryThanItsLabelShows) {
    TempDir dir;
    storeString(dir / "short", "PLAYERNAME", "Ann");
    storeString(dir / "long", "PLAYERNAME", std::string(2'000'000, 'W'));
    // Each run is this process's only child at the time, so its peak size is read back alone.
    auto peakKb = [&](const std::string& data) {
        auto run = runCardova(dir, "--script - --data-dir " + data, "wait 0.5\nscreenshot " + data + ".png\ndump\n");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return usage.ru_maxrss;
    };
    const long shortName = peakKb("short");
    const long longName = peakKb("long");
    // The 2 MB name itself is held a few times over (store, player record, label); its drawing adds little.
    EXPECT_LT(longName - shortName, 64 * 1024) << "peak " << longName / 1024 << " MB against " << shortName / 1024
                                               << " MB with a short name";
}

}  // namespace
