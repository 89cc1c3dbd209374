// The move advisor on positions a player can check by hand, on positions
// that must value alike, on the moves it offers, and on its dump line.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <sstream>

#include "../platform/EngineFixture.h"
#include "table/Advisor.h"

namespace cardova {
namespace {

using C = CardName;

TableView view(C up, std::vector<C> hand) {
    TableView v;
    v.dealerUp = up;
    v.hand = std::move(hand);
    return v;
}

Advice adviseAll(const TableView& v) {
    auto a = advise(v, movesAllowedBy(v));
    EXPECT_TRUE(a.has_value());
    return a.value_or(Advice{});
}

TEST(Advisor, Hard20AgainstSixStandsByAWideMargin) {
    const Advice a = adviseAll(view(C::SIX, {C::TEN, C::KING}));
    EXPECT_EQ(a.best, Move::Stand);
    // Only an ace saves a hit on 20: 4 of the 49 unseen cards.
    const double hit = a.valueOf(Move::Hit);
    EXPECT_GE(hit, -1.0);
    EXPECT_LE(hit, -45.0 / 49 + 4.0 / 49 * 0.5);
    EXPECT_GT(a.valueOf(Move::Stand) - hit, 1.0);
    // A win pays only half the stake: even 20 against a 6 is worth less than +0.5.
    EXPECT_GT(a.valueOf(Move::Stand), 0.0);
    EXPECT_LT(a.valueOf(Move::Stand), 0.5);
}

TEST(Advisor, SurrenderIsAlwaysHalfTheStake) {
    const TableView positions[] = {
        view(C::SIX, {C::TEN, C::KING}), view(C::ACE, {C::TEN, C::SIX}), view(C::TWO, {C::NINE, C::NINE}),
        view(C::TEN, {C::EIGHT, C::EIGHT}), view(C::FIVE, {C::ACE, C::SIX}), view(C::NINE, {C::TWO, C::THREE}),
    };
    for (const TableView& v : positions) {
        const Advice a = adviseAll(v);
        EXPECT_EQ(a.valueOf(Move::Surrender), -0.5);
        for (const MoveValue& mv : a.values) {
            EXPECT_GE(mv.value, -2.0);
            EXPECT_LE(mv.value, 2.0);
            EXPECT_GE(a.valueOf(a.best), mv.value);
        }
    }
}

TEST(Advisor, HardHandsThatCannotBustTakeACard) {
    // From 11 or less, or a soft 16 or less, one card never leaves a total
    // that stands worse than now, and sometimes a far better one.
    for (const TableView& v : {view(C::TEN, {C::SIX, C::FIVE}), view(C::SEVEN, {C::TWO, C::THREE}),
                               view(C::NINE, {C::ACE, C::FIVE})}) {
        const Advice a = adviseAll(v);
        EXPECT_GT(a.valueOf(Move::Hit), a.valueOf(Move::Stand));
    }
}

TEST(Advisor, ValuesDoNotDependOnCardOrderOrWhichTenCountRank) {
    const std::pair<TableView, TableView> same[] = {
        {view(C::SEVEN, {C::KING, C::SEVEN}), view(C::SEVEN, {C::SEVEN, C::KING})},
        {view(C::FIVE, {C::ACE, C::SIX}), view(C::FIVE, {C::SIX, C::ACE})},
        {view(C::JACK, {C::TEN, C::SIX}), view(C::QUEEN, {C::KING, C::SIX})},
        {view(C::FOUR, {C::TWO, C::FIVE, C::ACE}), view(C::FOUR, {C::ACE, C::FIVE, C::TWO})},
    };
    for (const auto& [x, y] : same) {
        const Advice a = adviseAll(x), b = adviseAll(y);
        ASSERT_EQ(a.values.size(), b.values.size());
        for (std::size_t i = 0; i < a.values.size(); ++i) {
            EXPECT_EQ(a.values[i].move, b.values[i].move);
            EXPECT_NEAR(a.values[i].value, b.values[i].value, 1e-12) << moveText(a.values[i].move);
        }
    }
    // King + king and king + queen count alike; only the pair may split, only the other double.
    const Advice kings = adviseAll(view(C::SIX, {C::KING, C::KING}));
    const Advice mixed = adviseAll(view(C::SIX, {C::KING, C::QUEEN}));
    for (Move m : {Move::Stand, Move::Hit, Move::Surrender})
        EXPECT_NEAR(kings.valueOf(m), mixed.valueOf(m), 1e-12) << moveText(m);
    EXPECT_FALSE(std::isnan(kings.valueOf(Move::Split)));
    EXPECT_TRUE(std::isnan(kings.valueOf(Move::Double)));
    EXPECT_TRUE(std::isnan(mixed.valueOf(Move::Split)));
    EXPECT_FALSE(std::isnan(mixed.valueOf(Move::Double)));
}

TEST(Advisor, SplitValueIsTheAverageOfTheLeftHandsBestPlay) {
    // Splitting eights against a 9: the left hand's second card is one of
    // the 49 unseen cards; after it the player plays the left hand on.
    const TableView start = view(C::NINE, {C::EIGHT, C::EIGHT});
    const double split = adviseAll(start).valueOf(Move::Split);
    double sum = 0;
    const std::pair<C, int> next[] = {{C::TWO, 4}, {C::THREE, 4}, {C::FOUR, 4}, {C::FIVE, 4}, {C::SIX, 4},
                                      {C::SEVEN, 4}, {C::EIGHT, 2}, {C::NINE, 3}, {C::TEN, 16}, {C::ACE, 4}};
    for (const auto& [card, count] : next) {
        TableView left = start;
        left.split = true;
        left.hand = {C::EIGHT, card};
        left.rightHand = {C::EIGHT};
        const Advice a = adviseAll(left);
        EXPECT_EQ(a.values.size(), 2u);
        sum += count / 49.0 * a.valueOf(a.best);
    }
    EXPECT_NEAR(split, sum, 1e-12);
}

TEST(Advisor, OffersOnlyTheMovesOfThisTable) {
    struct Case {
        TableView v;
        MoveSet want;
    };
    TableView left = view(C::SIX, {C::EIGHT, C::THREE});
    left.split = true;
    left.rightHand = {C::EIGHT};
    TableView right = view(C::SIX, {C::EIGHT, C::THREE, C::KING});
    right.split = true;
    right.leftDone = true;
    right.rightHand = {C::EIGHT, C::FIVE};
    const Case cases[] = {
        {view(C::SIX, {C::NINE, C::TWO}), {Move::Stand, Move::Hit, Move::Double, Move::Surrender}},
        {view(C::SIX, {C::FIVE, C::FIVE}), {Move::Stand, Move::Hit, Move::Split, Move::Surrender}},  // no double on a pair
        {view(C::SIX, {C::KING, C::QUEEN}), {Move::Stand, Move::Hit, Move::Double, Move::Surrender}},
        {view(C::SIX, {C::TWO, C::THREE, C::FOUR}), {Move::Stand, Move::Hit}},  // after a hit
        {left, {Move::Stand, Move::Hit}},
        {right, {Move::Stand, Move::Hit}},
    };
    for (const Case& c : cases) EXPECT_EQ(movesAllowedBy(c.v), c.want);

    // A move the table does not offer here is dropped, with a line on the log.
    enginetest::LogCapture log;
    const auto a = advise(view(C::SIX, {C::TWO, C::THREE, C::FOUR}), {Move::Stand, Move::Double});
    ASSERT_TRUE(a.has_value());
    ASSERT_EQ(a->values.size(), 1u);
    EXPECT_EQ(a->values[0].move, Move::Stand);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Advisor, PositionsTheTableCannotShowGiveNoHint) {
    TableView fiveKings = view(C::KING, {C::KING, C::KING});
    fiveKings.split = true;
    fiveKings.leftDone = true;
    fiveKings.rightHand = {C::KING, C::KING};
    TableView mismatched = view(C::SIX, {C::EIGHT, C::THREE});
    mismatched.split = true;
    mismatched.rightHand = {C::NINE};
    const TableView bad[] = {
        view(C::SIX, {C::ACE, C::KING}),                  // a natural: no decision
        view(C::SIX, {C::TEN, C::FIVE, C::SIX}),          // 21 after a hit
        view(C::SIX, {C::TEN}),                           // one card
        view(C::SIX, {C::ACE, C::ACE, C::ACE, C::ACE, C::ACE}),
        view(static_cast<C>(13), {C::TEN, C::SIX}),
        fiveKings,
        mismatched,
    };
    for (const TableView& v : bad) {
        enginetest::LogCapture log;
        EXPECT_FALSE(advise(v, {Move::Stand, Move::Hit}).has_value());
        EXPECT_EQ(log.lines.size(), 1u);
    }
    enginetest::LogCapture log;
    EXPECT_FALSE(advise(view(C::SIX, {C::TEN, C::SIX}), MoveSet{}).has_value());
}

// The advisor kept by the worker answers position after position against
// one up card (a split and the positions of its hands, then other hands):
// every value is the one a fresh advisor gives, and a position of another
// hand holds no more than a fresh advisor does, so a long run's peak does not
// depend on the hands before.
TEST(Advisor, AKeptAdvisorStaysBoundedAndValuesAsAFreshOne) {
    struct Case {
        const char* what;
        TableView view;
        bool sameHand;  // a later position of the hand before
    };
    TableView leftAfterSplit = view(C::ACE, {C::TWO, C::NINE});
    leftAfterSplit.split = true;
    leftAfterSplit.rightHand = {C::TWO};
    TableView rightAfterSplit = view(C::ACE, {C::TWO, C::NINE, C::KING});
    rightAfterSplit.split = true;
    rightAfterSplit.leftDone = true;
    rightAfterSplit.rightHand = {C::TWO, C::FIVE};
    const Case cases[] = {
        {"hard 12", view(C::ACE, {C::SEVEN, C::FIVE}), false},
        {"a pair of twos", view(C::ACE, {C::TWO, C::TWO}), false},
        {"the left hand after the split", leftAfterSplit, true},
        {"the right hand after it", rightAfterSplit, true},
        {"a pair of aces", view(C::ACE, {C::ACE, C::ACE}), false},
        {"a pair of threes", view(C::ACE, {C::THREE, C::THREE}), false},
        {"soft 13", view(C::ACE, {C::ACE, C::TWO}), false},
        {"a hit to soft 16", view(C::ACE, {C::ACE, C::TWO, C::THREE}), true},
        {"a hit to hard 14", view(C::ACE, {C::TWO, C::THREE, C::NINE}), false},
        {"hard 14 against a six", view(C::SIX, {C::TWO, C::THREE, C::NINE}), false},
    };
    MoveAdvisor kept;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveAdvisor one;
        const auto fresh = one.advise(c.view, movesAllowedBy(c.view));
        const auto again = kept.advise(c.view, movesAllowedBy(c.view));
        ASSERT_TRUE(fresh.has_value() && again.has_value());
        ASSERT_EQ(again->values.size(), fresh->values.size());
        for (std::size_t i = 0; i < fresh->values.size(); ++i) {
            EXPECT_EQ(again->values[i].move, fresh->values[i].move);
            EXPECT_NEAR(again->values[i].value, fresh->values[i].value, 1e-12);
        }
        EXPECT_EQ(again->best, fresh->best);
        if (!c.sameHand) {
            EXPECT_EQ(kept.keptBytes(), one.keptBytes()) << "tables of the hand before were carried over";
        }
    }
}

TEST(AdvisorHint, ListsTheAllowedMovesInOrderToFourDecimals) {
    Advice a;
    a.values = {{Move::Stand, -0.42}, {Move::Hit, -0.31249}, {Move::Double, -0.000049}, {Move::Surrender, -0.5}};
    a.best = Move::Double;
    EXPECT_EQ(hintLine(a), "hint double stand:-0.4200 hit:-0.3125 double:0.0000 surrender:-0.5000");

    // A real position, the moves given out of order: the line keeps the table's order.
    const auto real = advise(view(C::SIX, {C::TEN, C::KING}), {Move::Surrender, Move::Stand, Move::Hit});
    ASSERT_TRUE(real.has_value());
    std::istringstream words(hintLine(*real));
    std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[0], "hint");
    EXPECT_EQ(w[1], "stand");
    const char* names[] = {"stand:", "hit:", "surrender:"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& word = w[i + 2];
        ASSERT_EQ(word.rfind(names[i], 0), 0u) << word;
        ASSERT_EQ(word.size() - word.find('.'), 5u) << word;  // four decimals
        EXPECT_NEAR(std::stod(word.substr(std::string(names[i]).size())), real->values[i].value, 0.00005) << word;
    }
}

}  // namespace
}  // namespace cardova
