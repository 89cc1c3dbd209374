// The advisor values only one move of the left split hand on the hard
// totals in table/LeftHandRule.h. These tests value both anyway, in every
// left hand the table can show after every split, and check that the move
// the rule names is never the worse one, so that skipping the other leaves
// every figure as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "table/AceRule.h"
#include "table/HandOdds.h"
#include "table/LeftHandRule.h"

namespace cardova {
namespace {

// A move that comes out behind by no more than rounding is a tie.
constexpr double kTie = 1e-12;

UnseenCards afterSplit(int pairCount, int upCount) {
    UnseenCards deck;
    deck.take(upCount - 2);
    deck.take(pairCount - 2);
    deck.take(pairCount - 2);
    return deck;
}

// Every left hand after splitting this pair, reached by any order of hits
// (each hand once, by the cards it holds), on a hard total the rule decides;
// the lines of those where the move it names does worse than the other.
std::vector<std::string> handsTheRuleGetsWrong(int pair, int up) {
    UnseenCards cards = afterSplit(pair, up);
    HandOdds odds(up, cards, HandOdds::Search::Exhaustive);
    const int hitsThrough = leftHardHitsThrough(pair, up), standsFrom = leftHardStandsFrom(pair, up);
    std::unordered_set<std::uint32_t> seen;
    std::vector<std::string> faults;
    auto check = [&](int total) {
        const bool hits = total <= hitsThrough, stands = total >= standsFrom;
        if (!hits && !stands) return;
        odds.setUnseen(cards);
        const double stand = odds.leftStand(pair, total);
        const double hit = odds.leftHit(pair, total, 0);
        if (hits == stands || (hits && stand > hit + kTie) || (stands && hit > stand + kTie)) {
            std::ostringstream line;
            line << "pair " << pair << " up " << up << " hard " << total << ": the rule says "
                 << (hits ? "hit" : "stand") << (hits == stands ? " and stand" : "") << ", hit " << hit << " stand "
                 << stand;
            faults.push_back(line.str());
        }
    };
    // The split hand's second card comes before any decision: the hand
    // with the pair's card alone is not checked.
    auto visit = [&](auto& self, int total, int soft, bool decides) -> void {
        if (total >= 21) return;
        if (decides && !seen.insert(cards.code()).second) return;
        if (decides && soft == 0 && total >= 12) check(total);
        for (int kind = 0; kind < UnseenCards::kKinds; ++kind) {
            if (cards.left(kind) == 0) continue;
            int t = total, s = soft;
            addByAceRule(t, s, UnseenCards::countOf(kind));
            cards.take(kind);
            self(self, t, s, true);
            cards.putBack(kind);
        }
    };
    int total = 0, soft = 0;
    addByAceRule(total, soft, pair);
    visit(visit, total, soft, false);
    return faults;
}

TEST(LeftHandRule, TheMoveItNamesIsNeverWorseInAnyHandTheTableCanShow) {
    std::vector<std::pair<int, int>> positions;
    for (int pair = 2; pair <= 11; ++pair)
        for (int up = 2; up <= 11; ++up) positions.emplace_back(pair, up);

    // A hundred searches of a few hundred milliseconds each: spread them out.
    std::vector<std::vector<std::string>> faults(positions.size());
    std::atomic<std::size_t> next{0};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers; ++i)
        threads.emplace_back([&] {
            for (std::size_t j; (j = next++) < positions.size();)
                faults[j] = handsTheRuleGetsWrong(positions[j].first, positions[j].second);
        });
    for (std::thread& t : threads) t.join();

    std::size_t count = 0;
    for (const auto& list : faults) {
        count += list.size();
        for (std::size_t i = 0; i < std::min<std::size_t>(list.size(), 3); ++i) ADD_FAILURE() << list[i];
    }
    EXPECT_EQ(count, 0u);
}

// The whole search with the skips and without them, where they save most.
TEST(LeftHandRule, SplitFiguresMatchTheExhaustiveSearch) {
    struct Case {
        int pair, up;
    };
    for (const Case c : {Case{2, 11}, Case{11, 11}, Case{11, 10}, Case{8, 10}, Case{10, 7}}) {
        const UnseenCards cards = afterSplit(c.pair, c.up);
        HandOdds usual(c.up, cards);
        HandOdds exhaustive(c.up, cards, HandOdds::Search::Exhaustive);
        EXPECT_NEAR(usual.split(c.pair), exhaustive.split(c.pair), kTie) << c.pair << " against " << c.up;
    }
}

}  // namespace
}  // namespace cardova
