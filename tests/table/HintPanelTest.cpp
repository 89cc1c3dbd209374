// The hint as the player meets it: only in the player's turn, the moves open
// now with their values, a split worked out off the frame, a late answer dropped.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/ScreenDump.h"
#include "app/Shortcuts.h"
#include "table/Advisor.h"
#include "table/HintPanel.h"
#include "table/TableFixture.h"

namespace cardova {
namespace {

using testing::TableFixture;

// Plays hands from a stacked deck on the real table and compares the hint line in the screen dump
// with advice computed here from the same cards. deal() brings the hand to the player's turn, then
// a press or a shortcut asks for the hint, and frames must run before the line can be read. Where
// a split is open the answer comes later from a worker, so those tests wait on the panel's state.
// A hit clears the hint or the pending request.
class Hint : public TableFixture {
protected:
    // Throws instead of returning null, so a table without the panel fails the test with a message
    // and callers can use the reference unchecked.
    HintPanel& hint() {
        HintPanel* h = engine->findObjectOfType<HintPanel>();
        if (!h) throw std::runtime_error("no hint panel at the table");
        return *h;
    }

    // Deals the stacked cards (player, dealer up, player, hole) and waits for the turn.
    void deal(std::initializer_list<const char*> cards) {
        for (const char* c : cards) stack.push_back(c);
        ASSERT_TRUE(press("DealButton"));
        ASSERT_TRUE(waitForTurn());
    }

    // A missing button or text gives a placeholder that no expected caption equals, so the
    // comparison fails readably instead of reading through null.
    std::string hintCaption() const {
        platform::GameObject* b = find("HintButton");
        platform::Text* t = b ? b->getInChildren<platform::Text>(true) : nullptr;
        return t ? t->text : "<none>";
    }

    // Matches only lines that begin with the word hint and a space, so a line such as button
    // HintButton does not count; empty means no advice is on screen.
    std::string hintInDump() const {
        std::istringstream lines(app::dumpScreen(engine->scene()));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("hint ", 0) == 0) return line;
        return "";
    }
};

TEST_F(Hint, ShowsOnlyInThePlayersTurnWithTheMovesOpenNow) {
    EXPECT_FALSE(shown("HintButton")) << "no hint before a hand";
    deal({"TEN", "NINE", "SIX", "SEVEN"});
    ASSERT_TRUE(shown("HintButton"));
    EXPECT_EQ(hintInDump(), "") << "nothing shown until asked";

    ASSERT_TRUE(app::Shortcuts::apply(engine->scene(), SDLK_SLASH)) << "the / key asks for the hint";
    step(0.05f);
    // Worked out here from the cards alone, not from what the table reports.
    TableView view;
    view.dealerUp = CardName::NINE;
    view.hand = {CardName::TEN, CardName::SIX};
    const auto expected = advise(view, {Move::Stand, Move::Hit, Move::Double, Move::Surrender});
    ASSERT_TRUE(expected);
    EXPECT_EQ(hintInDump(), hintLine(*expected));
    EXPECT_TRUE(shown("HintStand"));
    EXPECT_TRUE(shown("HintDouble"));
    EXPECT_FALSE(shown("HintSplit")) << "no split without a pair";
    // Each row in plain words, its figure the dump's value per 100 bet, the best one marked.
    const std::string screen = app::dumpScreen(engine->scene());
    EXPECT_EQ(screen.find("STAKES"), std::string::npos) << screen;
    EXPECT_NE(screen.find("label \"ON AVERAGE, FOR EVERY 100 YOU BET\""), std::string::npos) << screen;
    struct Row {
        Move move;
        const char* object;
        const char* words;
    };
    const Row rows[] = {{Move::Stand, "HintStand", "STAND: "},
                        {Move::Hit, "HintHit", "HIT: "},
                        {Move::Double, "HintDouble", "DOUBLE DOWN: "},
                        {Move::Surrender, "HintSurrender", "SURRENDER: "}};
    int marked = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.object);
        const MoveValue* mv = nullptr;
        // The row is found by its move, so the order in which the advisor lists its values does
        // not matter.
        for (const MoveValue& v : expected->values)
            if (v.move == r.move) mv = &v;
        ASSERT_NE(mv, nullptr);
        // Values are per unit staked: surrender's -0.5 becomes -50 and reads "you lose 50", while
        // anything that rounds to 0 reads as breaking even.
        const long per100 = std::lround(mv->value * 100);
        const std::string said = per100 < 0 ? "you lose " + std::to_string(-per100)
                                 : per100 > 0 ? "you win " + std::to_string(per100)
                                              : "you break even";
        const std::string row = label(r.object);
        EXPECT_EQ(row.rfind(r.words + said, 0), 0u) << row;
        const bool best = row.find("BEST") != std::string::npos;
        EXPECT_EQ(best, r.move == expected->best) << row;
        marked += best;
    }
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(label("HintSurrender").rfind("SURRENDER: you lose 50", 0), 0u) << "half the stake, exactly";
    EXPECT_EQ(table->phase(), TablePhase::PlayerTurn) << "the hint changes nothing at the table";
    EXPECT_EQ(stored(GameGlobal::PLAYERCOIN), 1980);

    // A hit moves the hand on: the old hint goes, the new one has only stand and hit.
    stack.push_back("TWO");
    ASSERT_TRUE(press("HitButton"));
    EXPECT_EQ(hintInDump(), "");
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(app::Shortcuts::apply(engine->scene(), SDLK_QUESTION)) << "and so does ?";
    step(0.05f);
    // Ten, six and two make 18, and with a third card double down and surrender are no longer
    // open.
    view.hand.push_back(CardName::TWO);
    const auto afterHit = advise(view, {Move::Stand, Move::Hit});
    ASSERT_TRUE(afterHit);
    EXPECT_EQ(hintInDump(), hintLine(*afterHit));
    EXPECT_FALSE(shown("HintDouble"));
    EXPECT_FALSE(shown("HintSurrender"));

    // The dealer's nine and seven make 16, so the stand makes the dealer draw this ten and go over
    // at 26.
    stack.push_back("TEN");
    ASSERT_TRUE(press("StandButton"));
    EXPECT_EQ(hintInDump(), "");
    ASSERT_TRUE(waitForIdle());
    step(0.1f);
    EXPECT_FALSE(shown("HintButton")) << "no hint once the hand is settled";
}

TEST_F(Hint, ASplitIsWorkedOutOffTheFrameWhileTheButtonSaysSo) {
    deal({"EIGHT", "TEN", "EIGHT", "SEVEN"});
    ASSERT_TRUE(shown("SplitButton"));
    ASSERT_TRUE(press("HintButton"));
    // One frame only: a longer run could let the answer arrive, and the thinking state would be
    // missed.
    engine->frame(testing::kFrame);
    // The frame that took the press is over and nothing is shown yet.
    EXPECT_TRUE(hint().thinking());
    EXPECT_EQ(hintCaption(), "THINKING");
    EXPECT_NE(app::dumpScreen(engine->scene()).find("button HintButton (not interactive)"), std::string::npos);
    EXPECT_EQ(hintInDump(), "");

    ASSERT_TRUE(waitForWorker([&] { return hint().shown(); }, 120)) << "the split's odds never came";
    TableView view;
    view.dealerUp = CardName::TEN;
    view.hand = {CardName::EIGHT, CardName::EIGHT};
    const auto expected = advise(view, {Move::Stand, Move::Hit, Move::Split, Move::Surrender});
    ASSERT_TRUE(expected);
    EXPECT_EQ(hintInDump(), hintLine(*expected));
    EXPECT_TRUE(shown("HintSplit"));
    EXPECT_FALSE(shown("HintDouble")) << "no double down with a pair";
    EXPECT_EQ(hintCaption(), "HINT");
}

TEST_F(Hint, AnAnswerForAPositionTheHandHasLeftIsDropped) {
    deal({"EIGHT", "TEN", "EIGHT", "SEVEN"});
    ASSERT_TRUE(press("HintButton"));
    engine->frame(testing::kFrame);
    ASSERT_TRUE(hint().thinking());
    // Eight, eight and two make 18, so the hand is still in the player's turn: the answer must be
    // dropped for its old position, not because the hand ended.
    stack.push_back("TWO");
    ASSERT_TRUE(press("HitButton")) << "the player need not wait for the hint";
    EXPECT_FALSE(hint().thinking());
    EXPECT_EQ(hintCaption(), "HINT");

    // Waiting for the drop count proves the answer did arrive; without it the checks below would
    // pass merely because nothing had come yet.
    ASSERT_TRUE(waitForWorker([&] { return hint().answersDropped() == 1; }, 120)) << "the late answer never came";
    step(0.2f);
    EXPECT_FALSE(hint().shown());
    EXPECT_EQ(hintInDump(), "");
    EXPECT_FALSE(shown("HintRows"));
}

}  // namespace
}  // namespace cardova
