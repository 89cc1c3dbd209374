// The advisor skips the left split hand's hits from the totals in
// leftHardStandsFrom. These tests value those hits anyway, in every left
// hand the table can show after every split, and check that none of them
// beats the stand, so that skipping them leaves every figure as it was.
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
#include "table/LeftStandRule.h"

namespace cardova {
namespace {

// A hit that comes out ahead by no more than rounding is a tie.
constexpr double kTie = 1e-12;

UnseenCards afterSplit(int pairCount, int upCount) {
    UnseenCards deck;
    deck.take(upCount - 2);
    deck.take(pairCount - 2);
    deck.take(pairCount - 2);
    return deck;
}

// Every left hand after splitting this pair, reached by any order of hits
// (each hand once, by the cards it holds), that the rule says stands; the
// lines of those where the hit does better.
std::vector<std::string> hitsThatBeatTheStand(int pair, int up) {
    UnseenCards cards = afterSplit(pair, up);
    HandOdds odds(up, cards, HandOdds::Search::Exhaustive);
    const int from = leftHardStandsFrom(pair, up);
    std::unordered_set<std::uint32_t> seen;
    std::vector<std::string> faults;
    // The split hand's second card comes before any decision: the hand
    // with the pair's card alone is not checked.
    auto visit = [&](auto& self, int total, int soft, bool decides) -> void {
        if (total >= 21) return;
        if (decides && !seen.insert(cards.code()).second) return;
        if (decides && soft == 0 && total >= from) {
            odds.setUnseen(cards);
            const double stand = odds.leftStand(pair, total);
            const double hit = odds.leftHit(pair, total, soft);
            if (hit > stand + kTie) {
                std::ostringstream line;
                line << "pair " << pair << " up " << up << " hard " << total << ": hit " << hit << " stand " << stand;
                faults.push_back(line.str());
            }
        }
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

TEST(LeftStandRule, NoSkippedHitBeatsTheStandInAnyHandTheTableCanShow) {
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
                faults[j] = hitsThatBeatTheStand(positions[j].first, positions[j].second);
        });
    for (std::thread& t : threads) t.join();

    std::size_t count = 0;
    for (const auto& list : faults) {
        count += list.size();
        for (std::size_t i = 0; i < std::min<std::size_t>(list.size(), 3); ++i) ADD_FAILURE() << list[i];
    }
    EXPECT_EQ(count, 0u);
}

// The whole search with the skip and without it, where the skip saves most.
TEST(LeftStandRule, SplitFiguresMatchTheExhaustiveSearch) {
    struct Case {
        int pair, up;
    };
    for (const Case c : {Case{2, 11}, Case{11, 10}, Case{8, 10}, Case{7, 7}}) {
        const UnseenCards cards = afterSplit(c.pair, c.up);
        HandOdds usual(c.up, cards);
        HandOdds exhaustive(c.up, cards, HandOdds::Search::Exhaustive);
        EXPECT_NEAR(usual.split(c.pair), exhaustive.split(c.pair), kTie) << c.pair << " against " << c.up;
    }
}

}  // namespace
}  // namespace cardova
