// Thousands of hands with presses at random moments, cards in flight and
// buttons sliding included. After every hand: no card twice, every total a
// plain blackjack count of the cards shown, one report and one payout at
// most, the payout the cards earn, and the coins conserved.
#include <algorithm>
#include <random>
#include <set>

#include "TableFixture.h"

namespace cardova::testing {
namespace {

// Plays random hands and recounts each one from the cards lying on the table, apart from the
// table's own scoring. Every frame may press a button, and watchStakes() runs before and after it
// to catch each stake as it is admitted. When the phase returns to Idle, checkSettledHand()
// compares totals, reports and payout with the recount made by plainTotal() and handReturn().
// Stakes and payouts add up over the whole run, so the stored coins must match them after every
// hand.
int plainTotal(const std::vector<const Card*>& cards) {
    int sum = 0;
    bool ace = false;
    for (const Card* c : cards) {
        const int rank = static_cast<int>(c->cardName);
        ace |= c->cardName == CardName::ACE;
        // An ace counts 1 here whatever its rank; rank 0 counts 2, and ranks from 8 up are held at
        // 10.
        sum += c->cardName == CardName::ACE ? 1 : std::min(rank + 2, 10);
    }
    // At most one ace can count 11, since two would make 22: ace and six give 17, but with a nine
    // added they stay at 16.
    return ace && sum + 10 <= 21 ? sum + 10 : sum;
}

std::vector<const Card*> cardsOf(const platform::Ref<platform::GameObject>& hand) {
    std::vector<const Card*> out;
    for (const auto& c : hand->children())
        if (const Card* card = c->get<Card>()) out.push_back(card);
    return out;
}

// Returns what comes back per unit bet, so 1 is the stake itself. The player's bust is tested
// first and loses even if the dealer is over 21 too.
float handReturn(int s, int d) {
    if (s > 21) return 0;
    if (d > 21 || s > d) return 1.5f;
    return s == d ? 1.0f : 0.0f;
}

class RandomHands : public TableFixture {
protected:
    void SetUp() override {
        seed = 20261222;
        open(kStartCoins);
        // The bet is read when the payout is reported, and the product is cut to whole coins: 25
        // at 1.5 gives 37.
        countingPayouts = table->reports.sending.listen([this](const HandStep& s) {
            if (s.kind == StepKind::Payout)
                payouts += static_cast<long long>(static_cast<float>(betting->currentBet) * s.multiplier);
        });
    }

    // Takes note of every stake the moment the table admits it.
    void watchStakes() {
        // A stake counts once, on the change into Dealing, though the phase lasts many frames.
        if (table->phase() == TablePhase::Dealing && !dealing) stakes += betting->currentBet;
        dealing = table->phase() == TablePhase::Dealing;
        if (table->issplitClicked && !split) stakes += betting->currentBet;
        split = table->issplitClicked;
        // The bet has already doubled when this flag shows, so half of it is the added stake: 20
        // becomes 40 and adds 20.
        if (table->isDoubleDownClicked && !doubled) stakes += betting->currentBet / 2;
        doubled = table->isDoubleDownClicked;
        surrendered |= table->phase() == TablePhase::Surrendering;
    }

    void checkSettledHand(std::size_t firstStep) {
        SCOPED_TRACE("hand " + std::to_string(hands));
        const std::vector<HandStep> hand(steps.begin() + static_cast<long>(firstStep), steps.end());
        const auto count = [&](StepKind k) {
            return std::count_if(hand.begin(), hand.end(), [k](const HandStep& s) { return s.kind == k; });
        };
        ASSERT_LE(count(StepKind::Payout), 1) << "settled twice";
        ASSERT_EQ(count(StepKind::MatchPlayed), surrendered ? 0 : 1) << ::testing::PrintToString(hand)
            << " player " << ::testing::PrintToString(cardsIn(table->playerCards)) << " dealer "
            << ::testing::PrintToString(cardsIn(table->dealerCards)) << " split " << table->issplitClicked;

        std::set<std::string> names;
        std::size_t dealt = 0;
        for (auto* h : {&table->playerCards, &table->playerCardSplit_1, &table->playerCardSplit_2, &table->dealerCards})
            for (const Card* c : cardsOf(*h)) {
                names.insert(c->gameObject().name());
                ++dealt;
            }
        ASSERT_EQ(names.size(), dealt) << "a card was dealt twice";

        const auto dealer = cardsOf(table->dealerCards);
        const bool revealed = !table->hiddenCard->activeSelf();
        // With the hole card still covered, the score counts the dealer's first card alone.
        const int d = revealed ? plainTotal(dealer) : plainTotal({dealer.front()});
        ASSERT_EQ(table->dealerScore_, d);
        ASSERT_EQ(label("DealerScore"), std::to_string(d));

        float expected = 0;
        if (surrendered) {
            expected = 0.5f;
        } else if (table->issplitClicked) {
            const int left = plainTotal(cardsOf(table->playerCardSplit_1));
            const int right = plainTotal(cardsOf(table->playerCardSplit_2));
            ASSERT_EQ(table->playerScoreSplit_1, left);
            ASSERT_EQ(table->playerScoreSplit_2, right);
            ASSERT_EQ(label("PlayerScoreSplit1"), std::to_string(left));
            ASSERT_EQ(label("PlayerScoreSplit2"), std::to_string(right));
            // With both hands over 21 the expected return stays 0 and the dealer need not reach
            // 17.
            if (left <= 21 || right <= 21) {
                ASSERT_GE(d, 17) << "the dealer stopped short";
                expected = handReturn(left, d) + handReturn(right, d);
            }
        } else {
            const auto player = cardsOf(table->playerCards);
            const int p = plainTotal(player);
            ASSERT_EQ(table->playerScore_, p);
            ASSERT_EQ(label("PlayerScore"), std::to_string(p));
            // A two-card 21 returns 2, or 1 against a dealer's two-card 21; a dealer's 21 in three
            // cards does not reduce it. Split hands never come here and get at most 1.5 each.
            if (p == 21 && player.size() == 2)
                expected = d == 21 && dealer.size() == 2 ? 1.0f : 2.0f;
            else if (p <= 21)
                expected = handReturn(p, d);
        }
        float paid = 0;
        for (const auto& s : hand)
            if (s.kind == StepKind::Payout) paid = s.multiplier;
        ASSERT_FLOAT_EQ(paid, expected);
    }

    static constexpr int kStartCoins = 1000000;
    long long stakes = 0, payouts = 0;
    platform::Subscription countingPayouts;
    bool dealing = false, split = false, doubled = false, surrendered = false;
    int hands = 0, splits = 0, doubles = 0, surrenders = 0;
};

TEST_F(RandomHands, KeepTheirInvariantsUnderRandomPresses) {
    const char* const playing[] = {"HitButton", "StandButton", "DoubleDownButton", "SplitButton",
                                   "SurrenderButton", "DealButton", "Bet2XButton", "PlusBetButton"};
    const char* const between[] = {"DealButton", "DealButton", "DealButton", "PlusBetButton", "MinusBetButton",
                                   "MinusBetButton", "Bet2XButton", "HitButton", "BackButton"};
    std::mt19937 rng(12345);
    const int wanted = 2000;
    std::size_t firstStep = 0;
    int frames = 0;
    // The frame limit of 2,400,000 ends the loop if a hand gets stuck, and the count of hands
    // below then fails.
    while (hands < wanted && frames < wanted * 1200) {
        if (!shown("GamePlayScreen")) {
            press("PlayButton");
            step(1);
        }
        const bool idle = table->phase() == TablePhase::Idle;
        const bool wasRunning = !idle;  // a press can settle the hand at once
        if (rng() % (idle ? 4 : 10) == 0) {
            const char* name = idle ? between[rng() % std::size(between)] : playing[rng() % std::size(playing)];
            press(name);
        }
        // Noted before the frame too, because the frame could move the phase on and hide a stake
        // the press had just admitted.
        watchStakes();
        engine->frame(kFrame);
        ++frames;
        watchStakes();
        if (wasRunning && table->phase() == TablePhase::Idle) {
            // The totals follow the cards: the last one, or the turning hole card, lands first.
            for (int f = 0; f < 120 && !table->cardsAtRest(); ++f) engine->frame(kFrame);
            checkSettledHand(firstStep);
            // A failed ASSERT in the helper returns only from the helper, so the test must stop
            // itself here.
            if (HasFatalFailure()) return;
            firstStep = steps.size();
            splits += table->issplitClicked;
            doubles += table->isDoubleDownClicked;
            surrenders += surrendered;
            surrendered = false;
            ++hands;
            // A first bet of 20 won at 1.5 leaves 1,000,000 - 20 + 30 = 1,000,010.
            ASSERT_EQ(stored(GameGlobal::PLAYERCOIN), kStartCoins - stakes + payouts) << "after hand " << hands;
        }
    }
    EXPECT_EQ(hands, wanted);
    // The random presses reached every kind of hand.
    EXPECT_GT(splits, 10);
    EXPECT_GT(doubles, 10);
    EXPECT_GT(surrenders, 10);
    ::testing::Test::RecordProperty("splits", splits);
    ::testing::Test::RecordProperty("doubles", doubles);
    ::testing::Test::RecordProperty("surrenders", surrenders);
}

}  // namespace
}  // namespace cardova::testing
