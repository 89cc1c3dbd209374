// The advisor's exact figures against a plain seeded simulation of this
// table's rules, written apart from the advisor: every move is played out
// over fresh shuffled decks, later decisions taken as the advisor picks
// them, and the mean must fall within four standard errors of the figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>

#include "table/Advisor.h"

namespace cardova {
namespace {

using C = CardName;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDeals = 40'000;  // the sanitizer build runs about ten times slower
#else
constexpr int kDeals = 200'000;
#endif

// Blackjack totals as a player counts them: aces 1, one of them 11 if that
// does not pass 21; ten, jack, queen and king 10.
int points(C c) {
    if (c == C::ACE) return 1;
    return std::min(static_cast<int>(c) + 2, 10);
}
int handValue(const std::vector<C>& cards) {
    int sum = 0;
    bool ace = false;
    for (C c : cards) {
        sum += points(c);
        ace = ace || c == C::ACE;
    }
    return ace && sum + 10 <= 21 ? sum + 10 : sum;
}

// What one hand that was not split pays, net, per stake, once the dealer has finished.
double net(int player, int dealer) {
    if (player > 21) return -1.0;
    if (dealer > 21 || player > dealer) return 0.5;  // a win returns 1.5 stakes
    return player == dealer ? 0.0 : -1.0;
}

class Shoe {
public:
    Shoe(const std::vector<C>& seen) {
        for (int r = 0; r < kRankCount; ++r)
            for (int s = 0; s < kSuitCount; ++s) full_.push_back(static_cast<C>(r));
        for (C c : seen) full_.erase(std::find(full_.begin(), full_.end(), c));
    }
    void shuffle() {
        cards_ = full_;
        left_ = cards_.size();
    }
    C draw(std::mt19937_64& rng) {
        const std::size_t i = std::uniform_int_distribution<std::size_t>(0, left_ - 1)(rng);
        std::swap(cards_[i], cards_[left_ - 1]);
        return cards_[--left_];
    }

private:
    std::vector<C> full_, cards_;
    std::size_t left_ = 0;
};

// The dealer reveals the hole card, takes one card whatever the total when
// forced to, then draws to 17 or more.
int dealerFinal(C up, C hole, bool forced, Shoe& shoe, std::mt19937_64& rng) {
    std::vector<C> dealer{up, hole};
    if (forced) dealer.push_back(shoe.draw(rng));
    while (handValue(dealer) < 17) dealer.push_back(shoe.draw(rng));
    return handValue(dealer);
}

// Later decisions as the advisor picks them, asked once per set of cards.
class Strategy {
public:
    bool hits(C up, const std::vector<C>& hand, const std::vector<C>& right, bool split, bool leftDone) {
        TableView v{up, hand, right, split, leftDone};
        // Order within a hand does not matter, but each split hand keeps its first card.
        auto tidy = [&](std::vector<C>& cards) { std::sort(cards.begin() + (split ? 1 : 0), cards.end()); };
        tidy(v.hand);
        if (!v.rightHand.empty()) tidy(v.rightHand);
        std::string key{static_cast<char>(up), split ? 's' : 'u', leftDone ? 'r' : 'l'};
        for (C c : v.hand) key += static_cast<char>('a' + static_cast<int>(c));
        key += '|';
        for (C c : v.rightHand) key += static_cast<char>('a' + static_cast<int>(c));
        auto [it, fresh] = picks_.try_emplace(key, false);
        if (fresh) {
            const auto a = advisor_.advise(v, {Move::Stand, Move::Hit});
            EXPECT_TRUE(a.has_value()) << key;
            it->second = a && a->best == Move::Hit;
        }
        return it->second;
    }

private:
    MoveAdvisor advisor_;
    std::map<std::string, bool> picks_;
};

struct Position {
    const char* name;
    C up;
    std::vector<C> hand;
    std::vector<Move> moves;
};

std::ostream& operator<<(std::ostream& o, const Position& p) { return o << p.name; }

double playOnce(const Position& p, Move first, Shoe& shoe, std::mt19937_64& rng, Strategy& strategy) {
    shoe.shuffle();
    const C hole = shoe.draw(rng);  // dealt before any of the player's cards that follow
    std::vector<C> hand = p.hand;
    switch (first) {
        case Move::Surrender: return -0.5;
        case Move::Stand: return net(handValue(hand), dealerFinal(p.up, hole, false, shoe, rng));
        case Move::Hit:
            do hand.push_back(shoe.draw(rng));
            while (handValue(hand) < 21 && strategy.hits(p.up, hand, {}, false, false));
            if (handValue(hand) > 21) return -1.0;
            return net(handValue(hand), dealerFinal(p.up, hole, false, shoe, rng));
        case Move::Double:
            hand.push_back(shoe.draw(rng));
            if (handValue(hand) > 21) return -2.0;
            return 2.0 * net(handValue(hand), dealerFinal(p.up, hole, true, shoe, rng));
        case Move::Split: {
            std::vector<C> left{hand[0]}, right{hand[1]};
            do left.push_back(shoe.draw(rng));
            while (handValue(left) < 21 && strategy.hits(p.up, left, {right[0]}, true, false));
            do right.push_back(shoe.draw(rng));
            while (handValue(right) < 21 && strategy.hits(p.up, left, right, true, true));
            const int l = handValue(left), r = handValue(right);
            if (l > 21 && r > 21) return -2.0;
            // A right hand that reached 21 or went over makes the dealer take a card.
            const int d = dealerFinal(p.up, hole, r >= 21, shoe, rng);
            return net(l, d) + net(r, d);
        }
    }
    return 0.0;
}

class AdvisorSimulation : public ::testing::TestWithParam<Position> {};

TEST_P(AdvisorSimulation, ExactFiguresMatchPlayedOutDeals) {
    const Position& p = GetParam();
    TableView v;
    v.dealerUp = p.up;
    v.hand = p.hand;
    const auto advice = advise(v, movesAllowedBy(v));
    ASSERT_TRUE(advice.has_value());

    std::vector<C> seen = p.hand;
    seen.push_back(p.up);
    Shoe shoe(seen);
    Strategy strategy;
    std::mt19937_64 rng(20261223 + static_cast<unsigned>(p.up) * 31 + static_cast<unsigned>(p.hand[0]));
    for (Move m : p.moves) {
        double sum = 0, squares = 0;
        for (int i = 0; i < kDeals; ++i) {
            const double x = playOnce(p, m, shoe, rng, strategy);
            sum += x;
            squares += x * x;
        }
        const double mean = sum / kDeals;
        const double se = std::sqrt((squares / kDeals - mean * mean) / (kDeals - 1));
        const double exact = advice->valueOf(m);
        EXPECT_NEAR(mean, exact, 4 * se) << moveText(m) << " simulated " << mean << " exact " << exact;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, AdvisorSimulation,
    ::testing::Values(Position{"Hard20v6", C::SIX, {C::TEN, C::KING}, {Move::Stand, Move::Hit, Move::Double}},
                      Position{"Hard16v10", C::QUEEN, {C::TEN, C::SIX}, {Move::Stand, Move::Hit, Move::Double}},
                      Position{"Soft17v5", C::FIVE, {C::ACE, C::SIX}, {Move::Stand, Move::Hit, Move::Double}},
                      Position{"Hard11v9", C::NINE, {C::SIX, C::FIVE}, {Move::Stand, Move::Hit, Move::Double}},
                      Position{"Hard12v2", C::TWO, {C::TEN, C::TWO}, {Move::Hit}},
                      Position{"EightsV10", C::KING, {C::EIGHT, C::EIGHT}, {Move::Stand, Move::Hit, Move::Split}},
                      Position{"AcesV6", C::SIX, {C::ACE, C::ACE}, {Move::Hit, Move::Split}},
                      Position{"NinesVAce", C::ACE, {C::NINE, C::NINE}, {Move::Stand, Move::Split}}),
    [](const ::testing::TestParamInfo<Position>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cardova
