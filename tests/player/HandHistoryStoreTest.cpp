// The hand history in the store file: capped, read back whole, and never a
// danger to the saved keys when its table is damaged.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/StoreFiles.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "player/HandHistory.h"

namespace cardova {
namespace {

namespace fs = std::filesystem;

HandRecord hand(int balance, std::string result = "win") {
    HandRecord h;
    h.time = "2026-12-23T10:00:00Z";
    h.stake = 20;
    h.playerCards = "10S 9H";
    h.dealerCards = "9D 8C";
    h.result = std::move(result);
    h.payout = 30;
    h.balance = balance;
    h.moves = 1;
    h.movesMatched = 1;
    return h;
}

// Straight from the file, as the sqlite3 tool would read it.
std::vector<std::string> column(const fs::path& file, const std::string& sql) {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            out.emplace_back(t ? reinterpret_cast<const char*>(t) : "NULL");
        }
    else
        out.emplace_back(std::string("error: ") + sqlite3_errmsg(db));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

void run(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    char* msg = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg);
    const std::string error = msg ? msg : "";
    sqlite3_free(msg);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(sql + ": " + error);
}

TEST(HandHistoryStore, KeepsTheNewestTenThousandHands) {
    storetest::ScratchFolder folder;
    const auto file = folder / "cardova.db";
    {
        auto store = platform::SqlitePreferenceStore::open(file);
        auto& t = store->records(handHistory::layout());
        for (int i = 1; i <= 10003; ++i) handHistory::add(t, hand(i));
        store->setInt("PLAYERCOIN", 10003);
        store->commit();
        EXPECT_EQ(t.records().size(), 10000u);
    }
    EXPECT_EQ(column(file, "SELECT count(*) FROM hand_history"), std::vector<std::string>{"10000"});
    EXPECT_EQ(column(file, "SELECT min(balance_after) FROM hand_history"), std::vector<std::string>{"4"});

    // Read back whole at the next start, and still capped as hands are added.
    auto store = platform::SqlitePreferenceStore::open(file);
    auto& t = store->records(handHistory::layout());
    ASSERT_EQ(t.records().size(), 10000u);
    EXPECT_EQ(handHistory::read(t.records().front())->balance, 4);
    EXPECT_EQ(handHistory::read(t.records().back())->balance, 10003);
    handHistory::add(t, hand(10004));
    store->commit();
    EXPECT_EQ(column(file, "SELECT count(*) FROM hand_history"), std::vector<std::string>{"10000"});
    EXPECT_EQ(column(file, "SELECT min(balance_after) FROM hand_history"), std::vector<std::string>{"5"});
    const handHistory::Summary s = handHistory::summarize(t);
    EXPECT_EQ(s.hands, 10000);
    // The chart: the balance before the first of the last 200 hands (9805 less
    // its net of +10), then after each of them.
    ASSERT_EQ(s.balances.size(), 201u);
    EXPECT_EQ(s.balances.front(), 9795);
    EXPECT_EQ(s.balances[1], 9805);
    EXPECT_EQ(s.balances.back(), 10004);
}

TEST(HandHistoryStore, ADamagedTableIsMovedAsideAndTheCoinsStay) {
    struct Case {
        const char* name;
        const char* damage;  // run on a store that already holds one good hand
    };
    const Case cases[] = {
        {"another shape", "DROP TABLE hand_history; CREATE TABLE hand_history (id INTEGER PRIMARY KEY, note TEXT);"
                          "INSERT INTO hand_history (note) VALUES ('old');"},
        {"a number that is text", "UPDATE hand_history SET payout = 'lots'"},
        {"an id at the 64-bit limit", "UPDATE hand_history SET id = 9223372036854775807"},
        {"a table that refuses rows",
         "CREATE TRIGGER no_rows BEFORE INSERT ON hand_history BEGIN SELECT RAISE(ABORT, 'no'); END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storetest::ScratchFolder folder;
        const auto file = folder / "cardova.db";
        {
            auto store = platform::SqlitePreferenceStore::open(file);
            handHistory::add(store->records(handHistory::layout()), hand(2010));
            store->setInt("PLAYERCOIN", 2010);
            store->setInt("MATCHESPLAYED", 7);
            store->commit();
        }
        run(file, c.damage);

        enginetest::LogCapture log;
        {
            auto store = platform::SqlitePreferenceStore::open(file);
            EXPECT_EQ(store->getInt("PLAYERCOIN"), 2010);
            EXPECT_EQ(store->getInt("MATCHESPLAYED"), 7);
            auto& t = store->records(handHistory::layout());
            // The next hand goes into a new table, with its keys.
            handHistory::add(t, hand(2040));
            store->setInt("PLAYERCOIN", 2040);
            store->setInt("MATCHESPLAYED", 8);
            store->commit();
            EXPECT_EQ(store->unsaved(), 0u);
        }
        EXPECT_TRUE(log.hasError("hand_history")) << "the damage is said on the log";
        const auto keys = storetest::readRawStore(file);
        EXPECT_EQ(keys.at("PLAYERCOIN"), "2040");
        EXPECT_EQ(keys.at("MATCHESPLAYED"), "8");
        EXPECT_EQ(column(file, "SELECT balance_after FROM hand_history"), std::vector<std::string>{"2040"});
        EXPECT_EQ(column(file, "SELECT count(*) FROM hand_history_damaged_1"), std::vector<std::string>{"1"})
            << "the damaged table is kept, under another name";

        // And the next start reads the new table without a word.
        enginetest::LogCapture again;
        auto store = platform::SqlitePreferenceStore::open(file);
        EXPECT_EQ(store->records(handHistory::layout()).records().size(), 1u);
        EXPECT_FALSE(again.hasError("hand_history"));
    }
}

TEST(HandHistoryStore, AReadOnlyStoreShowsItsHistory) {
    storetest::ScratchFolder folder;
    const auto file = folder / "cardova.db";
    {
        auto store = platform::SqlitePreferenceStore::open(file);
        handHistory::add(store->records(handHistory::layout()), hand(2010));
        store->commit();
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string failures = storetest::asOrdinaryUser([&] {
        std::ostringstream bad;
        auto store = platform::SqlitePreferenceStore::open(file);
        if (!store->readOnly()) bad << "not read-only; ";
        auto& t = store->records(handHistory::layout());
        if (t.records().size() != 1) bad << t.records().size() << " hands read, want 1; ";
        handHistory::add(t, hand(2040));
        store->commit();
        if (t.records().size() != 2) bad << "this run's hand is not shown; ";
        return bad.str();
    });
    EXPECT_EQ(failures, "");
}

// Broken pages inside the history fail the whole file's check: the file is
// moved aside as any damaged store is, but its sound key table comes along.
TEST(HandHistoryStore, BrokenPagesOfTheHistoryCostNoSavedValue) {
    storetest::ScratchFolder folder;
    const auto file = folder / "cardova.db";
    {
        auto store = platform::SqlitePreferenceStore::open(file);
        auto& t = store->records(handHistory::layout());
        for (int i = 0; i < 2000; ++i) handHistory::add(t, hand(i));
        store->setInt("PLAYERCOIN", 4321);
        store->setString("PLAYERNAME", "Ana");
        store->commit();
    }
    // The history was made after the key table, so the file's last pages are its own.
    const int pages = std::stoi(column(file, "PRAGMA page_count").at(0));
    const int pageSize = std::stoi(column(file, "PRAGMA page_size").at(0));
    ASSERT_GT(pages, 10);
    {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(pages - 2) * pageSize);
        const std::string junk(200, '\xff');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    ASSERT_NE(column(file, "PRAGMA quick_check").at(0), "ok");

    enginetest::LogCapture log;
    {
        auto store = platform::SqlitePreferenceStore::open(file);
        EXPECT_FALSE(store->movedAside().empty());
        EXPECT_EQ(store->getInt("PLAYERCOIN"), 4321);
        EXPECT_EQ(store->getString("PLAYERNAME"), "Ana");
        EXPECT_TRUE(store->records(handHistory::layout()).records().empty()) << "a new history starts";
        handHistory::add(store->records(handHistory::layout()), hand(4351));
        store->setInt("PLAYERCOIN", 4351);
        store->commit();
        EXPECT_TRUE(fs::exists(store->movedAside())) << "the damaged file is kept";
    }
    EXPECT_TRUE(log.hasError("carried into the new store"));
    const auto keys = storetest::readRawStore(file);
    EXPECT_EQ(keys.at("PLAYERCOIN"), "4351");
    EXPECT_EQ(keys.at("PLAYERNAME"), "Ana");
    EXPECT_EQ(column(file, "SELECT balance_after FROM hand_history"), std::vector<std::string>{"4351"});
}

}  // namespace
}  // namespace cardova
