// Whole hands on a stacked deck: every row of the unsplit outcome table, the
// split settlement, double down and surrender. For each: the badges shown,
// the steps sent out in order, and what the store holds afterwards.
#include <algorithm>
#include <cmath>

#include "TableFixture.h"
#include "betting/HandResultFigure.h"
#include "table/HandOutcome.h"

namespace cardova::testing {
namespace {

// Plays scripted hands from a stacked deck through the table fixture and checks what each one
// shows, reports and stores. A row gives the deck, the button presses and the expected steps and
// badges. The test reads the stored counters before the deal, plays the row to idle, then compares
// them again. The expected coins and counters are worked out from the row's own step list, so that
// list drives both the order check and the totals. A change in how a hand is reported therefore
// usually means changing only the row.
const HandStep MP{StepKind::MatchPlayed}, WIN{StepKind::ProfileWin}, PUSH{StepKind::ProfilePush},
    BJ{StepKind::ProfileBlackjack}, mWIN{StepKind::MissionWin}, mBJ{StepKind::MissionBlackjack},
    m17{StepKind::MissionWinWith17Plus}, XP{StepKind::WinXP}, BJXP{StepKind::BlackjackXP};
// Payout is the one step in these rows that is given a multiplier. It covers the returned stake as
// well as the winnings, so pay(1) is a push and pay(1.5f) on a bet of 20 returns 30.
HandStep pay(float m) { return {StepKind::Payout, m}; }

// The test asks only about the names in this list. A badge missing from it could show unnoticed,
// and a row expecting that badge would fail, so a new badge must be added here too.
const std::vector<std::string> kAllBadges{"Burst",  "Win",   "Draw",  "Lost",  "Blackjack",   "Burst1",
                                          "Win1",   "Draw1", "Lost1", "Burst2", "Win2",       "Draw2",
                                          "Lost2",  "burstDealer", "winDealer", "drawDealer", "lostDealer",
                                          "blackjackDealer"};

struct HandCase {
    const char* name;
    std::vector<std::string> deck;  // draw order: player, up card, player, hole card, then as drawn
    // Pressed in order after the deal, each on a turn of its own. It is empty when the hand
    // settles without a decision, as with a natural.
    std::vector<std::string> presses;
    // Compared as a sequence, so two steps in the wrong order fail the row.
    std::vector<HandStep> steps;
    std::vector<std::string> badges;
    int stakes = 1;    // bets taken
    int paidBets = 1;  // bets the multiplier applies to
};

// Lets GoogleTest name the row in a failure message; without it the parameter would be printed as
// raw bytes.
std::ostream& operator<<(std::ostream& o, const HandCase& c) { return o << c.name; }

// Step order depends on how the hand ends, so it can't be copied from one row to another:
// HitTo21AgainstDealer21 sends MP before PUSH, while HitTo21DealerDrawsTo21 (5 + 6 + 10 against 10
// + 2 + 9) sends PUSH first. A split's single multiplier is the sum of its two hands: 1.5 for a
// win, 1 for a push, 0 for a loss, so a win and a push give 2.5. Winning with 17 sends no m17,
// while winning with 18 does.
const HandCase kHands[] = {
    // Unsplit hands.
    {"NaturalBeatsDealer", {"ACE", "TEN", "KING", "NINE"}, {},
     {MP, BJ, WIN, mBJ, mWIN, m17, pay(2), BJXP}, {"Blackjack", "lostDealer"}},
    {"NaturalAgainstDealer21", {"ACE", "ACE", "KING", "KING"}, {}, {MP, PUSH, pay(1)}, {"Draw", "drawDealer"}},
    {"HitTo21AgainstDealer18", {"FIVE", "TEN", "SIX", "EIGHT", "KING"}, {"HitButton"},
     {MP, WIN, mWIN, m17, pay(1.5f), XP}, {"Win", "lostDealer"}},
    {"HitTo21AgainstDealer21", {"FIVE", "ACE", "SIX", "KING", "QUEEN"}, {"HitButton"}, {MP, PUSH, pay(1)},
     {"Draw", "drawDealer"}},
    {"HitTo21DealerDrawsTo21", {"FIVE", "TEN", "SIX", "TWO", "KING", "NINE"}, {"HitButton"}, {PUSH, MP, pay(1)},
     {"Draw", "drawDealer"}},
    {"Bust", {"TEN", "TEN", "FIVE", "SEVEN", "KING"}, {"HitButton"}, {MP}, {"Burst", "winDealer"}},
    {"Stand18AgainstDealer17", {"TEN", "TEN", "EIGHT", "SEVEN"}, {"StandButton"},
     {WIN, mWIN, m17, MP, pay(1.5f), XP}, {"Win", "lostDealer"}},
    {"Stand17AgainstSoft17", {"TEN", "ACE", "SEVEN", "SIX"}, {"StandButton"}, {PUSH, MP, pay(1)},
     {"Draw", "drawDealer"}},
    {"Stand16AgainstDealer17", {"TEN", "TEN", "SIX", "SEVEN"}, {"StandButton"}, {MP}, {"winDealer", "Lost"}},
    {"Stand20AgainstDealer19", {"TEN", "TEN", "QUEEN", "NINE"}, {"StandButton"},
     {MP, WIN, mWIN, m17, pay(1.5f), XP}, {"Win", "lostDealer"}},
    {"Stand19AgainstDealer19", {"TEN", "TEN", "NINE", "NINE"}, {"StandButton"}, {MP, PUSH, pay(1)},
     {"Draw", "drawDealer"}},
    {"Stand18AgainstDealer19", {"TEN", "TEN", "EIGHT", "NINE"}, {"StandButton"}, {MP}, {"winDealer", "Lost"}},
    {"Stand20AgainstHidden21", {"TEN", "TEN", "KING", "ACE"}, {"StandButton"}, {MP}, {"winDealer", "Lost"}},
    {"Stand18DealerBusts", {"TEN", "TEN", "EIGHT", "SIX", "KING"}, {"StandButton"},
     {MP, WIN, mWIN, m17, pay(1.5f), XP}, {"burstDealer", "Win"}},
    {"Stand12DealerBusts", {"TEN", "TEN", "TWO", "SIX", "KING"}, {"StandButton"}, {MP, WIN, mWIN, pay(1.5f), XP},
     {"burstDealer", "Win"}},
    {"Stand17DealerBusts", {"TEN", "TEN", "SEVEN", "SIX", "KING"}, {"StandButton"},
     {MP, WIN, mWIN, pay(1.5f), XP}, {"burstDealer", "Win"}},
    // Double down: the dealer takes a card whatever the totals.
    {"DoubleOn11To21", {"FIVE", "TEN", "SIX", "EIGHT", "TEN", "TWO"}, {"DoubleDownButton"},
     {MP, WIN, mWIN, m17, pay(1.5f), XP}, {"Win", "lostDealer"}, 2, 2},
    {"DoubleOn12Busts", {"TEN", "TEN", "TWO", "SEVEN", "KING", "THREE"}, {"DoubleDownButton"}, {MP},
     {"Burst", "winDealer"}, 2, 2},
    {"DoubleOn10DealerDrawsOn", {"FOUR", "SIX", "SIX", "FOUR", "NINE", "TWO", "SEVEN"}, {"DoubleDownButton"},
     {MP, PUSH, pay(1)}, {"Draw", "drawDealer"}, 2, 2},
    // Surrender: half the stake back and nothing reported.
    {"Surrender", {"TEN", "TEN", "SIX", "SEVEN"}, {"SurrenderButton"}, {pay(0.5f)}, {}},
    // Split hands: left, then right, then the dealer once for both.
    {"SplitWonWon", {"EIGHT", "TEN", "EIGHT", "SEVEN", "TEN", "KING"}, {"SplitButton", "StandButton", "StandButton"},
     {MP, pay(3), WIN, mWIN, m17, XP}, {"Win1", "Win2", "lostDealer"}, 2},
    {"SplitWonPush", {"EIGHT", "TEN", "EIGHT", "SEVEN", "TEN", "NINE"}, {"SplitButton", "StandButton", "StandButton"},
     {MP, XP, pay(2.5f), WIN, mWIN}, {"Win1", "Draw2"}, 2},
    {"SplitWonLost", {"EIGHT", "TEN", "EIGHT", "SEVEN", "TEN", "EIGHT"},
     {"SplitButton", "StandButton", "StandButton"}, {MP, pay(1.5f)}, {"Win1", "Lost2"}, 2},
    {"SplitPushPush", {"EIGHT", "TEN", "EIGHT", "SEVEN", "NINE", "NINE"},
     {"SplitButton", "StandButton", "StandButton"}, {MP, pay(2), PUSH}, {"Draw1", "Draw2", "drawDealer"}, 2},
    {"SplitPushLost", {"EIGHT", "TEN", "EIGHT", "SEVEN", "NINE", "EIGHT"},
     {"SplitButton", "StandButton", "StandButton"}, {MP, pay(1)}, {"Draw1", "Lost2"}, 2},
    {"SplitLostLost", {"EIGHT", "TEN", "EIGHT", "NINE", "TWO", "THREE"},
     {"SplitButton", "StandButton", "StandButton"}, {MP}, {"Lost1", "Lost2", "winDealer"}, 2},
    {"SplitDealerBustsWonWon", {"EIGHT", "TEN", "EIGHT", "SIX", "TEN", "FOUR", "KING"},
     {"SplitButton", "StandButton", "StandButton"}, {MP, pay(3), WIN, mWIN, m17, XP},
     {"Win1", "Win2", "burstDealer"}, 2},
    {"SplitDealerBustsBustWon", {"EIGHT", "TEN", "EIGHT", "SIX", "FIVE", "KING", "TEN", "QUEEN"},
     {"SplitButton", "HitButton", "StandButton"}, {MP, pay(1.5f)}, {"Burst1", "Win2", "burstDealer"}, 2},
    {"SplitAcesLeft21", {"ACE", "TEN", "ACE", "EIGHT", "KING", "NINE"}, {"SplitButton", "StandButton"},
     {MP, pay(3), WIN, mWIN, m17, XP}, {"Win1", "Win2", "lostDealer"}, 2},
    {"SplitBustWonAgainst18", {"EIGHT", "TEN", "EIGHT", "EIGHT", "FIVE", "KING", "ACE"},
     {"SplitButton", "HitButton", "StandButton"}, {MP, pay(1.5f)}, {"Burst1", "Win2"}, 2},
    {"SplitBothBust", {"EIGHT", "TEN", "EIGHT", "SIX", "FIVE", "KING", "SIX", "QUEEN"},
     {"SplitButton", "HitButton", "HitButton"}, {MP}, {"Burst1", "Burst2", "winDealer"}, 2},
    {"SplitRight21DealerStillDraws", {"EIGHT", "TEN", "EIGHT", "KING", "TEN", "THREE", "TEN", "ACE"},
     {"SplitButton", "StandButton", "HitButton"}, {MP, pay(1)}, {"Lost1", "Draw2"}, 2},
};

// This class hides cardova::HandOutcome inside the test namespace, which is why the test writes
// that type with its full qualification.
class HandOutcome : public TableFixture, public ::testing::WithParamInterface<HandCase> {};

int count(const std::vector<HandStep>& steps, StepKind k) {
    return static_cast<int>(std::count_if(steps.begin(), steps.end(), [k](const HandStep& s) { return s.kind == k; }));
}

TEST_P(HandOutcome, ShowsSendsAndStores) {
    const HandCase& c = GetParam();
    const int bet = betting->currentBet;
    // The multipliers in the rows all give whole coins at this bet, for example 20 * 0.5 = 10 and
    // 20 * 2.5 = 50. Another bet could bring fractions into the payout sum below.
    ASSERT_EQ(bet, 20);
    // Read before the deal, so the checks below measure only what this hand changed and not what
    // the store started with.
    const int coins = stored(GameGlobal::PLAYERCOIN);
    const int played = stored("MATCHESPLAYED"), won = stored("MATCHESWON"), pushed = stored("MATCHESPUSH"),
              naturals = stored("MATCHESBALCKJACK");
    const int m1 = stored("MISSION_1"), m2 = stored("MISSION_2"), m3 = stored("MISSION_3");
    const int xp = stored(GameGlobal::PLAYERXP);

    // Declared before the subscription, so it is destroyed after it and the reference captured by
    // the listener stays valid for as long as the subscription exists.
    std::vector<cardova::HandOutcome> outcomes;
    const platform::Subscription watching =
        table->reports.settled.listen([&outcomes](const cardova::HandOutcome& o) { outcomes.push_back(o); });

    // The deck has to be in place before Deal is pressed, because the opening cards are drawn from
    // it.
    stack.assign(c.deck.begin(), c.deck.end());
    strictDeck = true;
    ASSERT_TRUE(press("DealButton"));
    for (const auto& button : c.presses) {
        ASSERT_TRUE(waitForTurn()) << "no turn for " << button;
        ASSERT_TRUE(press(button)) << button;
        // Runs a frame after the press before the loop asks for the next turn.
        step(kFrame);
    }
    ASSERT_TRUE(waitForIdle());
    step(3);
    // Leftover cards mean the hand drew fewer than the row says. In DoubleOn12Busts this is what
    // proves that the dealer, already on 17, still took the THREE after the player went over.
    EXPECT_TRUE(stack.empty()) << "cards left undealt: " << stack.size();

    EXPECT_EQ(steps, c.steps);
    std::vector<std::string> badges;
    // Scanning the whole list also catches badges that should not be showing, not just missing
    // ones.
    for (const auto& b : kAllBadges)
        if (shown(b)) badges.push_back(b);
    // Both lists are sorted because rows name their badges in no fixed order. The row itself is
    // const, so a copy is sorted.
    auto expectedBadges = c.badges;
    std::sort(badges.begin(), badges.end());
    std::sort(expectedBadges.begin(), expectedBadges.end());
    EXPECT_EQ(badges, expectedBadges);

    // Stays 0 when the row has no Payout step, so a lost hand expects nothing back.
    float multiplier = 0;
    for (const auto& s : c.steps)
        if (s.kind == StepKind::Payout) multiplier += s.multiplier;
    const int payout = static_cast<int>(static_cast<float>(bet * c.paidBets) * multiplier);
    // For SplitWonLost this is coins - 40 + 30, a net loss of 10.
    EXPECT_EQ(stored(GameGlobal::PLAYERCOIN), coins - c.stakes * bet + payout);
    // One outcome per hand, and the coins, the net figure beside the bet and the outcome agree.
    ASSERT_EQ(outcomes.size(), 1u);
    // Includes the second stake of a split or a double, so those rows expect 40.
    EXPECT_EQ(outcomes[0].staked(), c.stakes * bet);
    EXPECT_EQ(outcomes[0].returned, payout);
    // The figure has left the screen by now, so this reads the text still held by the label rather
    // than what is showing.
    EXPECT_EQ(label("HandResult"), netResultText(stored(GameGlobal::PLAYERCOIN) - coins));
    // A step absent from the row counts 0, so these lines also prove that a counter did not move:
    // Bust raises only the matches played, and Surrender raises none of them.
    EXPECT_EQ(stored("MATCHESPLAYED"), played + count(c.steps, StepKind::MatchPlayed));
    EXPECT_EQ(stored("MATCHESWON"), won + count(c.steps, StepKind::ProfileWin));
    EXPECT_EQ(stored("MATCHESPUSH"), pushed + count(c.steps, StepKind::ProfilePush));
    EXPECT_EQ(stored("MATCHESBALCKJACK"), naturals + count(c.steps, StepKind::ProfileBlackjack));
    EXPECT_EQ(stored("MISSION_1"), m1 + count(c.steps, StepKind::MissionWin));
    EXPECT_EQ(stored("MISSION_2"), m2 + count(c.steps, StepKind::MissionBlackjack));
    EXPECT_EQ(stored("MISSION_3"), m3 + count(c.steps, StepKind::MissionWinWith17Plus));
    // A natural is expected to earn the blackjack amount alone, as its row lists BJXP without XP.
    EXPECT_EQ(stored(GameGlobal::PLAYERXP), xp + GameGlobal::xpGivenOnWin * count(c.steps, StepKind::WinXP) +
                                                GameGlobal::xpGivenOnBlackJack * count(c.steps, StepKind::BlackjackXP));
    // Every settled hand gives the deal back.
    EXPECT_TRUE(shown("BackButton"));
    EXPECT_TRUE(shown("PlusBetButton"));
    EXPECT_FLOAT_EQ(find("DealButton")->anchoredPosition().x, 345);
}

// The row name becomes part of the test name, so it must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, HandOutcome, ::testing::ValuesIn(kHands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cardova::testing
