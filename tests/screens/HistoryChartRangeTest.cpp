// The history's chart as the player reads it: the line starts at the balance
// the first hand shown started from, and its last step stops short of the edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "table/TableFixture.h"

namespace cardova::testing {
namespace {

class HistoryChartRange : public TableFixture {
protected:
    // A hand stood on its opening cards.
    void playStanding(std::initializer_list<const char*> cards) {
        stack.assign(cards.begin(), cards.end());
        ASSERT_TRUE(press("DealButton"));
        ASSERT_TRUE(waitForTurn());
        ASSERT_TRUE(press("StandButton"));
        ASSERT_TRUE(waitForIdle());
        step(1.5f);  // the payout's count-up
    }
    void openHistory() {
        ASSERT_TRUE(press("BackButton"));
        step(0.6f);
        ASSERT_TRUE(press("ProfileButton"));
        step(0.6f);
        ASSERT_TRUE(press("HistoryButton"));
        step(0.6f);
        ASSERT_TRUE(shown("HistoryScreen"));
    }
    struct Piece {
        float left, right, bottom, top;
    };
    std::vector<Piece> line() const {
        std::vector<Piece> out;
        for (const auto& c : find("Chart")->children()) {
            if (c->name() != "ChartLine" || !c->activeSelf()) continue;
            const platform::Vec2 p = c->anchoredPosition(), s = c->size();
            out.push_back({p.x - s.x / 2, p.x + s.x / 2, p.y - s.y / 2, p.y + s.y / 2});
        }
        return out;
    }
};

TEST_F(HistoryChartRange, StartsFromTheBalanceBeforeTheFirstHandAndLeavesARightMargin) {
    // 2000 at the start: a stake of 20 won (2010), then lost (1990).
    ASSERT_NO_FATAL_FAILURE(playStanding({"TEN", "TEN", "QUEEN", "SEVEN"}));
    ASSERT_NO_FATAL_FAILURE(playStanding({"TEN", "TEN", "SEVEN", "NINE"}));
    ASSERT_EQ(stored(GameGlobal::PLAYERCOIN), 1990);
    ASSERT_NO_FATAL_FAILURE(openHistory());
    EXPECT_EQ(label("ChartTop"), "2010");
    EXPECT_EQ(label("ChartBottom"), "1990");

    const auto pieces = line();
    ASSERT_FALSE(pieces.empty());
    const platform::Vec2 area = find("Chart")->size();
    const auto first = std::min_element(pieces.begin(), pieces.end(),
                                        [](const Piece& a, const Piece& b) { return a.left < b.left; });
    // 2000 lies halfway between 1990 and 2010.
    EXPECT_NEAR(first->left, -area.x / 2, 0.5f) << "the line starts at the left side";
    EXPECT_NEAR((first->bottom + first->top) / 2, 0, 2.5f) << "at the starting balance";
    // Three points, two steps across, each rising or falling once: 2000 -> 2010 -> 1990.
    const auto across = std::count_if(pieces.begin(), pieces.end(),
                                      [](const Piece& p) { return p.right - p.left > p.top - p.bottom; });
    EXPECT_EQ(across, 2);
    float rightmost = -area.x;
    for (const Piece& p : pieces) rightmost = std::max(rightmost, p.right);
    EXPECT_LT(rightmost, area.x / 2 - 0.03f * area.x) << "the last step stops short of the right edge";
}

}  // namespace
}  // namespace cardova::testing
