// The desktop store when the file is shared, locked or cannot be written:
// a frame's changes reach the file together or not at all, a store that can
// be read but not written is used read-only, and a lock never stalls a frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <sstream>

#include "EngineFixture.h"
#include "StoreFiles.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace fs = std::filesystem;
using platform::SqlitePreferenceStore;
using storetest::RawRow;

namespace enginetest {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// Lines of the log that speak of the store file.
std::vector<std::string> linesAbout(const LogCapture& log, const fs::path& file) {
    std::vector<std::string> out;
    for (const auto& l : log.lines)
        if (l.text.find(file.string()) != std::string::npos) out.push_back(l.text);
    return out;
}

// An engine running on the file store, with a hook into the middle of each frame.
struct StoreRun {
    explicit StoreRun(const fs::path& file) {
        platform::Services services;
        services.prefs = SqlitePreferenceStore::open(file);
        engine = std::make_unique<platform::Engine>(std::move(services));
    }
    // Runs fn inside the next frame, then ends that frame.
    void frame(const std::function<void()>& fn = {}) {
        if (fn) engine->mainThread().post(fn);
        engine->frame(kStep);
    }
    std::unique_ptr<platform::Engine> engine;
};

TEST(StoreTransactions, AFramesChangesReachTheFileTogetherAtItsEnd) {
    LogCapture log;
    storetest::ScratchFolder folder;
    const fs::path file = folder / "cardova.db";
    StoreRun run(file);
    std::vector<std::map<std::string, std::string>> seenInside;
    int readBack = 0;
    run.frame([&] {
        platform::PlayerPrefs::SetInt("MATCHESPLAYED", 1);
        seenInside.push_back(storetest::readRawStore(file));
        platform::PlayerPrefs::SetInt("MATCHESWON", 1);
        platform::PlayerPrefs::SetString("PLAYERNAME", "Ann");
        readBack = platform::PlayerPrefs::GetInt("MATCHESPLAYED");  // the game reads its own change at once
        seenInside.push_back(storetest::readRawStore(file));
    });
    EXPECT_EQ(readBack, 1);
    for (const auto& seen : seenInside) EXPECT_TRUE(seen.empty()) << "a change reached the file mid-frame";
    EXPECT_THAT(storetest::readRawStore(file),
                testing::UnorderedElementsAre(testing::Pair("MATCHESPLAYED", "1"), testing::Pair("MATCHESWON", "1"),
                                              testing::Pair("PLAYERNAME", "Ann")));

    // A second connection, as the sqlite3 tool would open it, sees a WAL store.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    sqlite3_finalize(mode);
    sqlite3_close(db);
    EXPECT_TRUE(log.errors().empty());
}

// A file the player cannot write: the store reads it, keeps this run in memory
// and says so once, up front; nothing is moved aside or changed.
struct ReadOnlyCase {
    const char* name;
    bool wal;
    fs::perms fileMode, folderMode;
};
void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.name; }

class ReadOnlyStore : public testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyStore, IsReadAndUsedReadOnlyWithOneLineUpFront) {
    const ReadOnlyCase c = GetParam();
    storetest::ScratchFolder folder;
    const fs::path dir = folder / "data";
    const fs::path file = dir / "cardova.db";
    storetest::writeRawStore(file, {{"PLAYERCOIN", "int", "4321"}, {"PLAYERNAME", "string", "'Ann'"}}, c.wal);
    const std::string before = storetest::readBytes(file);
    fs::permissions(file, c.fileMode);
    fs::permissions(dir, c.folderMode);

    const std::string failures = storetest::asOrdinaryUser([&] {
        std::ostringstream bad;
        LogCapture log;
        {
            auto store = SqlitePreferenceStore::open(file);
            if (store->getInt("PLAYERCOIN") != 4321) bad << "coins read as " << store->getInt("PLAYERCOIN") << "; ";
            if (store->getString("PLAYERNAME") != "Ann") bad << "name read as '" << store->getString("PLAYERNAME") << "'; ";
            if (store->persistent()) bad << "claims to save; ";
            if (!store->movedAside().empty()) bad << "moved aside to " << store->movedAside() << "; ";
            const auto upFront = linesAbout(log, file);
            if (upFront.size() != 1 || upFront[0].find("memory") == std::string::npos)
                bad << upFront.size() << " lines at open, want one saying progress is kept in memory; ";
            platform::Engine engine([&] {
                platform::Services s;
                s.prefs = std::move(store);
                return s;
            }());
            for (int i = 0; i < 5; ++i) {
                platform::PlayerPrefs::SetInt("PLAYERCOIN", 5000 + i);
                engine.frame(kStep);
            }
            if (platform::PlayerPrefs::GetInt("PLAYERCOIN") != 5004) bad << "the run's own change is not read back; ";
        }
        const auto all = linesAbout(log, file);
        if (all.size() != 1) bad << all.size() << " lines in all (want 1): " << (all.empty() ? "" : all.back()) << "; ";
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find("damaged") != std::string::npos) bad << "found " << e.path() << "; ";
        if (storetest::readBytes(file) != before) bad << "the file changed; ";
        return bad.str();
    });
    EXPECT_EQ(failures, "");
    fs::permissions(dir, fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(
    Store, ReadOnlyStore,
    testing::Values(ReadOnlyCase{"FileInRollbackJournalMode", false, fs::perms(0444), fs::perms(0777)},
                    ReadOnlyCase{"FileInWalMode", true, fs::perms(0444), fs::perms(0777)},
                    ReadOnlyCase{"FolderInRollbackJournalMode", false, fs::perms(0666), fs::perms(0555)},
                    ReadOnlyCase{"FileAndFolderInWalMode", true, fs::perms(0444), fs::perms(0555)}),
    [](const testing::TestParamInfo<ReadOnlyCase>& info) { return info.param.name; });

// Another program holds the write lock, from before the game opens the store
// or from the middle of the run: said once (at open when it is there then);
// the frames go on with the values in memory, and they reach the file once
// the lock is gone.
class LockedStore : public testing::TestWithParam<bool> {};

TEST_P(LockedStore, IsSaidOnceAndSavedWhenFree) {
    const bool lockedAtOpen = GetParam();
    LogCapture log;
    storetest::ScratchFolder folder;
    const fs::path file = folder / "cardova.db";
    storetest::writeRawStore(file, {{"PLAYERCOIN", "int", "777"}});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    auto lock = [&] { ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK); };

    if (lockedAtOpen) lock();
    StoreRun run(file);
    const auto atOpen = linesAbout(log, file);
    if (lockedAtOpen) {
        ASSERT_EQ(atOpen.size(), 1u) << "the lock is not said at open";
        EXPECT_THAT(atOpen[0], testing::HasSubstr("locked"));
    } else {
        EXPECT_TRUE(atOpen.empty());
        lock();
    }
    EXPECT_EQ(platform::PlayerPrefs::GetInt("PLAYERCOIN"), 777);
    for (int coins : {800, 900, 1000}) {
        run.frame([coins] { platform::PlayerPrefs::SetInt("PLAYERCOIN", coins); });
        EXPECT_EQ(platform::PlayerPrefs::GetInt("PLAYERCOIN"), coins);
    }
    EXPECT_EQ(storetest::readRawStore(file).at("PLAYERCOIN"), "777");  // the other program still has it

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    run.frame();
    EXPECT_EQ(storetest::readRawStore(file).at("PLAYERCOIN"), "1000");
    int complaints = 0;
    for (const auto& l : log.lines)
        if (l.level != platform::LogLevel::Info && l.text.find(file.string()) != std::string::npos) ++complaints;
    EXPECT_EQ(complaints, 1) << "one line for the lock, not one per save";
    run.engine.reset();
    EXPECT_EQ(storetest::readRawStore(file).at("PLAYERCOIN"), "1000");
}

INSTANTIATE_TEST_SUITE_P(Store, LockedStore, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "FromBeforeOpen" : "FromMidRun";
                         });

}  // namespace
}  // namespace enginetest
