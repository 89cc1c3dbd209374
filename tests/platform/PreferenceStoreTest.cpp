/*
 * Checks that preferences survive being written, closed and reopened, and what
 * SqlitePreferenceStore::open() does when the file is damaged, cannot be created or is locked. A
 * damaged file is moved aside and a new store begins; in the other two cases the file is left
 * alone and the run goes on in memory, which persistent() reports. Tests close a store by leaving
 * its scope or by reset() before they reopen the file, so that they read what reached the disk.
 * The leaderboard file is covered by the long-session test as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <unistd.h>

#include "EngineFixture.h"
#include "StoreFiles.h"
#include "platform/games/LeaderboardTable.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/sqlite/SqliteHandle.h"

namespace fs = std::filesystem;
using platform::SqlitePreferenceStore;

namespace enginetest {
namespace {

using storetest::readBytes;

void writeBytes(const fs::path& p, const std::string& bytes, std::streamoff at = 0) {
    // Opening for reading and writing keeps the existing content, so just the bytes from the given
    // offset are replaced; opening for writing alone would empty the file. This mode fails when
    // the file does not exist, and the next line then creates it. The folder must exist already.
    std::fstream out(p, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(p, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder per test, removed afterwards.
class StoreTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for the tests within one program.
        static std::atomic<int> n{0};
        dir = fs::temp_directory_path() /
              ("cardova-store-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        // Clears what an earlier run with the same process id may have left. The folder is not
        // created here: opening a store makes it, and a test that writes a file first has to make
        // it itself.
        fs::remove_all(dir);
        file = dir / "cardova.db";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::vector<fs::path> filesIn() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path());
        return out;
    }

    // Collects the log lines, so that tests can check which errors were reported, or that none
    // were.
    LogCapture log;
    fs::path dir, file;
};

// A key written as one type and then another keeps the last.
struct Write {
    std::string key;
    // Chooses the field that counts: number when true, text when false.
    bool isInt;
    int number;
    std::string text;
};

// The order matters, as later entries overwrite earlier ones with the same key. The values cover a
// negative number, the largest 32-bit int, quotes and SQL that must be stored as plain text,
// characters outside ASCII, and a key that changes its type.
const std::vector<Write> kWrites = {
    {"PLAYERCOIN", true, 2000, ""},
    {"PLAYERCOIN", true, 1500, ""},
    {"NEGATIVE", true, -42, ""},
    {"BIG", true, 2147483647, ""},
    {"PLAYERNAME", false, 0, "Ann 'O' \"Brien\"; DROP TABLE prefs; --"},
    {"EMPTY", false, 0, ""},
    {"UNICODE", false, 0, "Zoë ♠♥ 🂡"},
    {"CHANGED", false, 0, "text first"},
    {"CHANGED", true, 7, ""},
};

void expectWrites(const platform::PreferenceStore& store) {
    std::map<std::string, Write> last;
    // Assigning by key leaves the last write standing: PLAYERCOIN is expected as 1500, not 2000,
    // and CHANGED as the number 7.
    for (const auto& w : kWrites) last[w.key] = w;
    for (const auto& [key, w] : last) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store.hasKey(key));
        if (w.isInt) {
            EXPECT_EQ(store.getInt(key), w.number);
            EXPECT_EQ(store.getString(key), "");  // the other type reads as absent
        } else {
            EXPECT_EQ(store.getString(key), w.text);
            EXPECT_EQ(store.getInt(key), 0);
        }
    }
    EXPECT_FALSE(store.hasKey("MISSING"));
    EXPECT_EQ(store.getInt("MISSING"), 0);
    EXPECT_EQ(store.getString("MISSING"), "");
    // The caller's default is returned for a key that is not there.
    EXPECT_EQ(store.getInt("MISSING", 5), 5);
}

void applyWrites(platform::PreferenceStore& store) {
    for (const auto& w : kWrites) {
        if (w.isInt)
            store.setInt(w.key, w.number);
        else
            store.setString(w.key, w.text);
    }
}

TEST_F(StoreTest, MemoryStoreRoundTrip) {
    platform::MemoryPreferenceStore store;
    applyWrites(store);
    expectWrites(store);
}

TEST_F(StoreTest, FileStoreRoundTripAndPersistsAcrossReopening) {
    {
        auto store = SqlitePreferenceStore::open(file);
        ASSERT_TRUE(store->persistent());
        applyWrites(*store);
        // Read back before any commit() call: a store has to show its own writes at once.
        expectWrites(*store);
    }
    // The first store was closed without an explicit commit(), so closing alone must have brought
    // the writes to the file.
    auto reopened = SqlitePreferenceStore::open(file);
    ASSERT_TRUE(reopened->persistent());
    expectWrites(*reopened);
    EXPECT_TRUE(reopened->movedAside().empty());
    EXPECT_TRUE(log.errors().empty());
}

// A file that is not a sound store is moved aside byte for byte and a new store starts.
struct DamageCase {
    const char* name;
    // Leaves a damaged file at the given path. The folder does not exist yet when this is called.
    std::function<void(const fs::path&)> damage;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedStoreTest : public StoreTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideIntactAndANewStoreStarts) {
    GetParam().damage(file);
    // Read before open(), which moves the file away from this path.
    const std::string before = readBytes(file);
    ASSERT_FALSE(before.empty());

    auto store = SqlitePreferenceStore::open(file);
    ASSERT_TRUE(store->persistent());
    // A copy of the path, because the store it came from is closed further down.
    const fs::path aside = store->movedAside();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.parent_path(), dir);
    EXPECT_EQ(readBytes(aside), before);
    EXPECT_FALSE(store->hasKey("PLAYERCOIN"));

    // One and the same error line has to name both paths, so that a reader of the log can tell
    // which file went where.
    bool named = false;
    for (const auto& line : log.errors())
        named |= line.find(file.string()) != std::string::npos && line.find(aside.string()) != std::string::npos;
    EXPECT_TRUE(named) << "no error line names both " << file << " and " << aside;

    // What is played after is kept, and the old file still is not touched.
    store->setInt("PLAYERCOIN", 10);
    // Closes the file first, so the value below is read from the disk by a store of its own.
    store.reset();
    auto reopened = SqlitePreferenceStore::open(file);
    EXPECT_EQ(reopened->getInt("PLAYERCOIN"), 10);
    EXPECT_TRUE(reopened->movedAside().empty());
    EXPECT_EQ(readBytes(aside), before);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedStoreTest,
    testing::Values(DamageCase{"GarbageBytes",
                               [](const fs::path& f) {
                                   fs::create_directories(f.parent_path());
                                   std::string junk;
                                   // A fixed formula gives the same junk on each run: 0, then 7919
                                   // % 251 = 138, and so on. It does not begin with the header
                                   // text that marks an SQLite file.
                                   for (int i = 0; i < 5000; ++i) junk.push_back(static_cast<char>((i * 7919) % 251));
                                   writeBytes(f, junk);
                               }},
                    DamageCase{"BrokenPageOfARealStore",
                               [](const fs::path& f) {
                                   {
                                       auto store = SqlitePreferenceStore::open(f);
                                       // 300 values of 200 characters make at least 60000 bytes,
                                       // well over the three pages that the damage below needs.
                                       for (int i = 0; i < 300; ++i)
                                           store->setString("KEY" + std::to_string(i), std::string(200, 'x'));
                                   }
                                   // A failed ASSERT here returns from this lambda, not from the
                                   // test that called it.
                                   ASSERT_GT(fs::file_size(f), 3 * 4096u);
                                   // Overwrites 600 bytes from offset 2 * 4096 + 8 = 8200, inside
                                   // the third 4096-byte page. The file header on the first page
                                   // stays intact, so the file still looks like a database when it
                                   // is opened.
                                   writeBytes(f, std::string(600, '\xA5'), 2 * 4096 + 8);
                               }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_F(StoreTest, UnwritableLocationFallsBackToMemoryAndSaysSo) {
    fs::create_directories(dir);
    // A plain file stands where the path needs a folder, so the folder cannot be made, whatever
    // rights the user has.
    writeBytes(dir / "not-a-folder", "plain file");
    const fs::path impossible = dir / "not-a-folder" / "cardova.db";
    auto store = SqlitePreferenceStore::open(impossible);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->persistent());
    store->setInt("PLAYERCOIN", 3);
    EXPECT_EQ(store->getInt("PLAYERCOIN"), 3);
    EXPECT_TRUE(log.hasError(impossible.string()));
    EXPECT_TRUE(log.hasError("memory only"));
    // The file in the way must come through unchanged: open() may not replace it to make room.
    EXPECT_EQ(readBytes(dir / "not-a-folder"), "plain file");
}

// The browser copies the file out when the count moves: it must move for
// every commit that wrote, and only for those.
TEST_F(StoreTest, SavesCountTheCommitsThatReachedTheFile) {
    auto store = SqlitePreferenceStore::open(file);
    ASSERT_TRUE(store->persistent());
    const struct {
        const char* step;
        int coins;  // < 0: nothing changed in the frame
        // The running total expected after this frame's commit, not the number of saves in the
        // frame.
        std::uint64_t saves;
    } frames[] = {{"first change", 10, 1}, {"a frame with no change", -1, 1},
                  {"another change", 20, 2}, {"idle", -1, 2}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.step);
        if (f.coins >= 0) store->setInt("PLAYERCOIN", f.coins);
        // Called in each frame, changed or not, as a frame loop would. The count goes 1, 1, 2, 2:
        // an idle commit must not raise it.
        store->commit();
        EXPECT_EQ(store->saves(), f.saves);
    }
    EXPECT_EQ(SqlitePreferenceStore::open(file)->getInt("PLAYERCOIN"), 20);

    // A run kept in memory writes nothing, so nothing is to be copied.
    fs::create_directories(dir / "blocked");
    writeBytes(dir / "blocked" / "not-a-folder", "plain file");
    auto memory = SqlitePreferenceStore::open(dir / "blocked" / "not-a-folder" / "cardova.db");
    memory->setInt("PLAYERCOIN", 5);
    memory->commit();
    EXPECT_EQ(memory->saves(), 0u);
}

// Both files of the data folder, written a frame at a time for a long session:
// each keeps its last value across a reopening, and in the browser, where each
// saving frame copies the changed files whole, the -wal file stays a few pages long.
TEST_F(StoreTest, ALongSessionKeepsEveryFileWholeWithASmallJournalWhereCopied) {
    constexpr int kFrames = 300;
    const std::string padding(700, 'x');  // a hand's worth of changed keys per frame
    // One kind of data file under test: how to write a frame's worth of changes, and how to close
    // it and read the last value back from a fresh opening.
    struct Writer {
        const char* name;
        fs::path file;
        std::function<void(int frame)> write;
        std::function<int()> reopenedValue;
    };
    // Kept outside the writers because both lambdas of a writer share it: the first frame opens
    // the file, later frames reuse the open handle, and reopenedValue closes it.
    std::unique_ptr<SqlitePreferenceStore> store;
    std::unique_ptr<platform::LeaderboardTable> board;
    const Writer writers[] = {
        {"store", file,
         [&](int i) {
             if (!store) store = SqlitePreferenceStore::open(file);
             store->setInt("PLAYERCOIN", i);
             // Seven keys are rewritten in turn with new text, so each frame has changes to save
             // while the number of keys stays bounded.
             store->setString("HISTORY" + std::to_string(i % 7), padding + std::to_string(i));
             store->commit();
         },
         [&] {
             store.reset();
             // The default of -1 tells a missing key apart from the value 0 written in the first
             // frame.
             return SqlitePreferenceStore::open(file)->getInt("PLAYERCOIN", -1);
         }},
        {"leaderboard", platform::leaderboardFileIn(dir),
         [&](int i) {
             if (!board) board = platform::LeaderboardTable::open(platform::leaderboardFileIn(dir));
             board->report("coins", "player " + std::to_string(i % 40), i, padding);
         },
         [&] {
             board.reset();
             // The last frame is 299, and 299 % 40 = 19, so this player holds the latest score.
             // Changing kFrames may call for another player here.
             auto row = platform::LeaderboardTable::open(platform::leaderboardFileIn(dir))->rowOf("coins", "player 19");
             return row ? static_cast<int>(row->score) : -1;
         }},
    };
    // A commit's pages may come on top of the pages that call for folding back.
    const std::uintmax_t mostJournal = (platform::kCopiedJournalPages + 16) * (4096 + 24) + 32;
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        fs::path wal = w.file;
        // SQLite names its write-ahead log by adding -wal to the full file name, so the text is
        // appended and the extension is kept.
        wal += "-wal";
        // The largest size over all frames, since the journal may be folded back in between and
        // the size at the end would hide a peak.
        std::uintmax_t largest = 0;
        for (int i = 0; i < kFrames; ++i) {
            w.write(i);
            std::error_code ec;
            largest = std::max<std::uintmax_t>(largest, fs::file_size(wal, ec));
        }
#if defined(__EMSCRIPTEN__)
        // In a write-ahead log each page carries a 24-byte frame header and the file begins with a
        // 32-byte one, which gives the terms of the limit. It is checked in the browser build
        // alone, where the files are copied whole.
        EXPECT_LE(largest, mostJournal);
#else
        (void)mostJournal;
#endif
        EXPECT_GT(largest, 0u);
        EXPECT_EQ(w.reopenedValue(), kFrames - 1);  // player 19's last report is the last frame's
    }
}

TEST_F(StoreTest, GameCodeReachesTheInstalledStore) {
    platform::Services services;
    // The engine takes ownership of the store with the services, so the file is closed when the
    // engine's scope ends, before the reopening below.
    services.prefs = SqlitePreferenceStore::open(file);
    {
        platform::Engine engine(std::move(services));
        // The static calls name no store: they act on the one installed in the engine that is
        // alive at this moment.
        platform::PlayerPrefs::SetInt("PLAYERCOIN", 1234);
        platform::PlayerPrefs::SetString("PLAYERNAME", "Ann");
        EXPECT_TRUE(platform::PlayerPrefs::HasKey("PLAYERCOIN"));
    }
    auto reopened = SqlitePreferenceStore::open(file);
    EXPECT_EQ(reopened->getInt("PLAYERCOIN"), 1234);
    EXPECT_EQ(reopened->getString("PLAYERNAME"), "Ann");
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(StoreTest, FileHeldByAnotherProgramIsLeftAloneAndTheRunKeptInMemory) {
    { SqlitePreferenceStore::open(file)->setInt("PLAYERCOIN", 777); }
    // Another program takes the file for itself.
    sqlite3* other = nullptr;
    // A bare SQLite connection plays the other program. It relies on the prefs table made by the
    // store that was opened and closed just before.
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The exclusive transaction takes the lock, and setting each value to itself makes it a
    // writing one without changing any data.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    auto store = SqlitePreferenceStore::open(file);
    EXPECT_FALSE(store->persistent());
    // A locked file is not a damaged one. Moving it aside would pull it away from the program that
    // is using it.
    EXPECT_TRUE(store->movedAside().empty());
    EXPECT_TRUE(log.hasError("in use"));
    store->setInt("PLAYERCOIN", 1);
    EXPECT_EQ(store->getInt("PLAYERCOIN"), 1);
    // The lock has to be released and the connection closed before the file can be opened again.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.reset();
    // The 1 set during the locked run stayed in memory, so the file still holds 777.
    EXPECT_EQ(SqlitePreferenceStore::open(file)->getInt("PLAYERCOIN"), 777);
    for (const auto& p : filesIn()) EXPECT_EQ(p.filename().string().find("damaged"), std::string::npos) << p;
}

}  // namespace
}  // namespace enginetest
