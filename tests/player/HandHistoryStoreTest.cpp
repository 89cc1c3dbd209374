// The hand history in the store file: capped, read back whole (memory keeps
// only the newest hands, the file the rest), and never a danger to the saved
// keys when its table is damaged.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/StoreFiles.h"
#include "platform/prefs/MemoryPreferenceStore.h"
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

// Every hand the table keeps, oldest first, wherever it is kept.
std::vector<HandRecord> allHands(const platform::RecordTable& t) {
    std::vector<HandRecord> out;
    t.forEach([&](const platform::Record& r) {
        if (auto h = handHistory::read(r)) out.push_back(*h);
    });
    return out;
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
        EXPECT_EQ(t.size(), 10000u);
        EXPECT_LE(t.records().size(), handHistory::kInMemory) << "the saved hands stay in memory";
    }
    EXPECT_EQ(column(file, "SELECT count(*) FROM hand_history"), std::vector<std::string>{"10000"});
    EXPECT_EQ(column(file, "SELECT min(balance_after) FROM hand_history"), std::vector<std::string>{"4"});

    // Read back whole at the next start, and still capped as hands are added.
    auto store = platform::SqlitePreferenceStore::open(file);
    auto& t = store->records(handHistory::layout());
    const std::vector<HandRecord> read = allHands(t);
    ASSERT_EQ(read.size(), 10000u);
    EXPECT_EQ(read.front().balance, 4);
    EXPECT_EQ(read.back().balance, 10003);
    EXPECT_LE(t.records().size(), handHistory::kInMemory);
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

void expectSameSummary(const handHistory::Summary& got, const handHistory::Summary& want) {
    EXPECT_EQ(got.hands, want.hands);
    EXPECT_EQ(got.wins, want.wins);
    EXPECT_EQ(got.pushes, want.pushes);
    EXPECT_EQ(got.losses, want.losses);
    EXPECT_EQ(got.naturals, want.naturals);
    EXPECT_EQ(got.surrenders, want.surrenders);
    EXPECT_EQ(got.biggestWin, want.biggestWin);
    EXPECT_EQ(got.net, want.net);
    EXPECT_EQ(got.movesRated, want.movesRated);
    EXPECT_EQ(got.movesMatched, want.movesMatched);
    EXPECT_EQ(got.balances, want.balances);
}

// A long session on the file: memory holds only the newest hands, yet the
// history shows what a store holding every hand in memory shows (counts,
// biggest win, the chart's last values), during the run and after a restart,
// and a rating that arrives for a hand some way back still reaches the file.
TEST(HandHistoryStore, OnlyTheNewestHandsInMemoryShowTheSameHistory) {
    storetest::ScratchFolder folder;
    const auto file = folder / "cardova.db";
    const char* results[] = {"win", "loss", "push", "blackjack", "bust", "surrender", "win/bust", "push/win"};
    platform::MemoryPreferenceStore all;
    auto& whole = all.records(handHistory::layout());
    const int hands = 3 * static_cast<int>(handHistory::kInMemory) + 17;
    std::int64_t late = 0, lateInMemory = 0;
    {
        auto store = platform::SqlitePreferenceStore::open(file);
        auto& t = store->records(handHistory::layout());
        int balance = 5000;
        for (int i = 0; i < hands; ++i) {
            HandRecord h = hand(0, results[i % 8]);
            h.stake = 10 + i % 7 * 10;
            h.payout = i % 3 == 0 ? h.stake * 2 + i % 11 : i % 3 == 1 ? 0 : h.stake;
            balance += h.payout - h.stake;
            h.balance = balance;
            h.moves = 1 + i % 3;
            if (i % 5 == 4) h.movesMatched.reset();  // not rated yet
            const std::int64_t id = handHistory::add(t, h), mirror = handHistory::add(whole, h);
            if (i == hands - 60) late = id, lateInMemory = mirror;
            store->commit();
        }
        ASSERT_LE(t.records().size(), handHistory::kInMemory);
        EXPECT_EQ(t.size(), static_cast<std::size_t>(hands));
        // The rating of a hand 60 back (it was left unrated) arrives now.
        ASSERT_TRUE(handHistory::setMatched(t, late, 2));
        ASSERT_TRUE(handHistory::setMatched(whole, lateInMemory, 2));
        store->commit();
        expectSameSummary(handHistory::summarize(t), handHistory::summarize(whole));
        expectSameSummary(handHistory::summarize(t, 1000), handHistory::summarize(whole, 1000));
    }
    EXPECT_EQ(column(file, "SELECT count(*) FROM hand_history"), std::vector<std::string>{std::to_string(hands)});
    EXPECT_EQ(column(file, "SELECT moves_matched FROM hand_history WHERE id = " + std::to_string(late)),
              std::vector<std::string>{"2"});
    auto store = platform::SqlitePreferenceStore::open(file);
    auto& t = store->records(handHistory::layout());
    EXPECT_LE(t.records().size(), handHistory::kInMemory);
    expectSameSummary(handHistory::summarize(t), handHistory::summarize(whole));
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
        EXPECT_EQ(store->records(handHistory::layout()).size(), 1u);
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
        if (allHands(t).size() != 1) bad << allHands(t).size() << " hands read, want 1; ";
        handHistory::add(t, hand(2040));
        store->commit();
        if (allHands(t).size() != 2) bad << "this run's hand is not shown; ";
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
        EXPECT_EQ(store->records(handHistory::layout()).size(), 0u) << "a new history starts";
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
