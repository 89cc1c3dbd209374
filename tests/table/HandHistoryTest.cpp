// The hand history as the table fills it: each settled or surrendered hand
// with its cards, result, payout and balance, rated against the advisor; and
// a kill in the settling frame leaves the history and the saved keys agreeing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "platform/StoreFiles.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "player/HandHistory.h"
#include "table/Advisor.h"
#include "table/HandRecorder.h"
#include "table/TableFixture.h"

namespace cardova {
namespace {

using testing::TableFixture;

// "10S 9H | 8D" -> "10 9 | 8": the suits come from the deck's order, the ranks from the test.
std::string ranks(const std::string& cards) {
    std::istringstream in(cards);
    std::string out, token;
    while (in >> token) {
        if (!out.empty()) out += ' ';
        out += token == "|" || token == "??" ? token : token.substr(0, token.size() - 1);
    }
    return out;
}

TableView position(CardName up, std::vector<CardName> hand, std::vector<CardName> right = {}, bool leftDone = false) {
    TableView v;
    v.dealerUp = up;
    v.hand = std::move(hand);
    v.rightHand = std::move(right);
    // A right hand exists only after a split and then holds at least one card, so an empty one
    // means an unsplit position.
    v.split = !v.rightHand.empty();
    v.leftDone = leftDone;
    return v;
}

// Gives 1 or 0 so that the decisions of a hand can be summed. A move that ties with the best
// within 1e-9 counts as a match, and a position without advice counts as none.
int isBest(const TableView& v, MoveSet allowed, Move chosen) {
    const auto a = advise(v, allowed);
    return a && a->valueOf(chosen) >= a->valueOf(a->best) - 1e-9 ? 1 : 0;
}

class History : public TableFixture {
protected:
    // Appends to the stacked cards rather than replacing them, so a test can add a card in the
    // middle of a hand.
    void play(std::initializer_list<const char*> cards) {
        for (const char* c : cards) stack.push_back(c);
    }
    std::vector<HandRecord> kept() {
        std::vector<HandRecord> out;
        // Records that do not decode are skipped, so a damaged one shows up as a wrong count in
        // the caller's size check.
        for (const platform::Record& r : handHistory::table().records())
            if (auto h = handHistory::read(r)) out.push_back(*h);
        return out;
    }
    HandRecorder& recorder() { return *engine->findObjectOfType<HandRecorder>(); }
    bool waitForRatings() {
        // Rating runs on a worker after the hand is stored, so the wait is on the recorder's count
        // of unrated hands.
        if (!waitForWorker([&] { return recorder().unrated() == 0; }, 300)) return false;
        step(0.1f);
        return true;
    }
};

TEST_F(History, AHandASplitAndASurrenderAreKeptWithTheirResults) {
    // 19 against 17: a win.
    play({"TEN", "NINE", "NINE", "EIGHT"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("StandButton"));
    ASSERT_TRUE(waitForIdle());
    step(1);

    // Eights split against 10 + 7: 18 wins, 17 pushes.
    play({"EIGHT", "TEN", "EIGHT", "SEVEN", "TEN"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("SplitButton"));
    ASSERT_TRUE(waitForTurn());
    // The fifth card, a ten, went to the left eight at the split. This nine is for the right
    // eight, drawn when the left hand stands, and makes it 17.
    play({"NINE"});
    ASSERT_TRUE(press("StandButton"));
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("StandButton"));
    ASSERT_TRUE(waitForIdle());
    step(1);

    // 16 against a 10: given up.
    play({"TEN", "TEN", "SIX", "NINE"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("SurrenderButton"));
    ASSERT_TRUE(waitForIdle());
    step(1);

    const auto hands = kept();
    ASSERT_EQ(hands.size(), 3u);
    struct Want {
        int stake, payout, balance, moves;
        const char *player, *dealer, *result;
    };
    // The payout includes the returned stake. From 2000 coins: 2000 - 20 + 30 = 2010 for the win;
    // the split stakes 40 and gets 30 for the win and 20 for the push, so 2020; the surrender gets
    // half its 20 back, so 2010. The split's three moves are the split and one stand for each
    // hand.
    const Want want[] = {
        {20, 30, 2010, 1, "10 9", "9 8", "win"},
        {40, 50, 2020, 3, "8 10 | 8 9", "10 7", "win/push"},
        {20, 10, 2010, 1, "10 6", "10 ??", "surrender"},
    };
    for (std::size_t i = 0; i < hands.size(); ++i) {
        SCOPED_TRACE(want[i].result);
        EXPECT_EQ(hands[i].stake, want[i].stake);
        EXPECT_EQ(hands[i].payout, want[i].payout);
        EXPECT_EQ(hands[i].balance, want[i].balance);
        EXPECT_EQ(hands[i].moves, want[i].moves);
        EXPECT_EQ(ranks(hands[i].playerCards), want[i].player);
        EXPECT_EQ(ranks(hands[i].dealerCards), want[i].dealer);
        EXPECT_EQ(hands[i].result, want[i].result);
        EXPECT_EQ(hands[i].time.size(), 20u) << hands[i].time;
    }
    // The history agrees with the saved keys.
    EXPECT_EQ(stored(GameGlobal::PLAYERCOIN), hands.back().balance);
    // The split counts as one match although it settles two hands, so the win and the split make
    // 2.
    EXPECT_EQ(stored(GameGlobal::TOTALMATCHESPLAYED), 2) << "a surrender is no match played";

    // Each decision judged on the position it was made in.
    ASSERT_TRUE(waitForRatings()) << "the advisor never rated the moves";
    // The allowed set must be what the table offered at that moment, because the best move is
    // picked from it: a pair has split in place of double, and after a split only stand and hit
    // remain.
    const MoveSet first{Move::Stand, Move::Hit, Move::Double, Move::Surrender};
    const MoveSet pair{Move::Stand, Move::Hit, Move::Split, Move::Surrender};
    const MoveSet later{Move::Stand, Move::Hit};
    using C = CardName;
    // The expected counts come from the advisor itself, not from fixed numbers. The split hand
    // adds up three positions: the pair, the left 18 while the right hand is still a lone eight,
    // and the right 17 with the left hand done.
    const int wantMatched[] = {
        isBest(position(C::NINE, {C::TEN, C::NINE}), first, Move::Stand),
        isBest(position(C::TEN, {C::EIGHT, C::EIGHT}), pair, Move::Split) +
            isBest(position(C::TEN, {C::EIGHT, C::TEN}, {C::EIGHT}), later, Move::Stand) +
            isBest(position(C::TEN, {C::EIGHT, C::TEN}, {C::EIGHT, C::NINE}, true), later, Move::Stand),
        isBest(position(C::TEN, {C::TEN, C::SIX}), first, Move::Surrender),
    };
    // The records are read again because movesMatched is filled in only after a hand was first
    // stored; the earlier copies lack it.
    const auto rated = kept();
    for (std::size_t i = 0; i < rated.size(); ++i) {
        ASSERT_TRUE(rated[i].movesMatched) << "hand " << i << " never rated";
        EXPECT_EQ(*rated[i].movesMatched, wantMatched[i]) << "hand " << i;
    }
    // Here the split's hands count separately: its left hand is the second win and its right hand
    // the push. The biggest win is the net of a whole deal, 50 - 40 = 10, and the rated moves are
    // 1 + 3 + 1.
    const handHistory::Summary s = handHistory::summarize(handHistory::table());
    EXPECT_EQ(s.wins, 2);
    EXPECT_EQ(s.pushes, 1);
    EXPECT_EQ(s.surrenders, 1);
    EXPECT_EQ(s.net, 10 + 10 - 10);
    EXPECT_EQ(s.biggestWin, 10);
    EXPECT_EQ(s.movesRated, 5);
}

// A child plays two hands on a store file and is killed in the second
// hand's settling frame, before or just after its commit.
TEST_F(History, AKillInTheSettlingFrameLeavesTheHistoryAndTheKeysAgreeing) {
    struct Case {
        const char* name;
        bool afterCommit;
        int wantHands;
    };
    const Case cases[] = {{"before the commit", false, 1}, {"after the commit", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storetest::ScratchFolder folder;
        const auto file = folder / "cardova.db";
        // SIGKILL cannot be caught and ends the whole process, so the hands are played in a child
        // and the parent inspects the file left behind.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child drops the table inherited from the fixture and opens a new one on the
            // scratch file, which the parent's table never uses.
            TearDown();
            storeFile = file;
            open();
            bool second = false, settling = false, killNext = false;
            auto& history = handHistory::table();
            // The hook already in place is kept and still called, ahead of the kill, so the
            // frame's usual work before a commit is done in both cases.
            auto inner = history.beforeCommit;
            history.beforeCommit = [&, inner] {
                // For the later kill, the settling frame's call only sets killNext and lets the
                // commit go through; the next call to this hook then ends the process here, before
                // anything further is committed.
                if (killNext) ::raise(SIGKILL);  // the settling frame's commit is done
                if (inner) inner();
                if (settling) {
                    if (!c.afterCommit) ::raise(SIGKILL);  // its record and keys only queued
                    killNext = true;
                }
            };
            auto watch = table->reports.sending.listen([&](const HandStep& s) {
                // The first hand's MatchPlayed is ignored, so that hand commits normally and gives
                // the file one complete record.
                if (second && s.kind == StepKind::MatchPlayed) settling = true;
            });
            for (int hand = 0; hand < 2; ++hand) {
                second = hand == 1;
                stack = {"TEN", "NINE", "NINE", "EIGHT"};
                // The exit codes tell the parent what went wrong: 2 for a press or turn that
                // failed, 3 for a child that outlived both hands. _exit leaves without running the
                // exit handlers copied from the test process.
                if (!press("DealButton") || !waitForTurn() || !press("StandButton")) ::_exit(2);
                waitForIdle();
                step(1);
            }
            ::_exit(3);  // never killed
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended otherwise: " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

        // Opened only after the child is dead, so it shows just what reached the file.
        auto store = platform::SqlitePreferenceStore::open(file);
        const auto& hands = store->records(handHistory::layout()).records();
        EXPECT_EQ(static_cast<int>(hands.size()), c.wantHands);
        // Both hands are 19 against 17, so matches played and matches won must each equal the
        // number of records.
        EXPECT_EQ(store->getInt("MATCHESPLAYED"), c.wantHands);
        EXPECT_EQ(store->getInt("MATCHESWON"), c.wantHands);
        ASSERT_FALSE(hands.empty());
        // With an opening balance of 2000, a kill after the commit leaves 2020 in both places. A
        // kill before it leaves the first hand's record at 2010 and the saved coins at 2010 - 20 =
        // 1990.
        const int lastBalance = handHistory::read(hands.back())->balance;
        // Killed before the commit, the second hand's stake (saved at its deal) is gone and nothing else.
        EXPECT_EQ(store->getInt("PLAYERCOIN"), c.afterCommit ? lastBalance : lastBalance - 20);
    }
}

}  // namespace
}  // namespace cardova
