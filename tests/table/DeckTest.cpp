// The deck builder: numbering, ranks from the numbers, one copy of each card.
#include <algorithm>
#include <set>

#include "TableFixture.h"
#include "table/CardPool.h"

namespace cardova::testing {
namespace {

// The helpers go through the table's own builder. Inside it, cardPool is the parent of the 52
// templates, while table->randomCardPool holds the shuffled copies that deals draw from.
class Deck : public TableFixture {
protected:
    CardPool& deck() { return *table->cardPool; }
    platform::GameObject& templates() { return *deck().cardPool; }
    Card& templateNamed(const std::string& name) {
        // Callers must name an existing template, since the result is dereferenced right after the
        // check.
        platform::GameObject* t = templates().findChild(name);
        EXPECT_NE(t, nullptr) << name;
        return *t->get<Card>();
    }
};

TEST_F(Deck, DrawPoolHoldsOneCopyOfEveryTemplateInShuffledOrder) {
    platform::GameObject& pool = *table->randomCardPool;
    ASSERT_EQ(pool.childCount(), 52u);
    std::set<std::string> names;
    for (const auto& c : pool.children()) {
        names.insert(c->name());
        EXPECT_FALSE(c->activeSelf()) << "undealt copies are hidden";
    }
    EXPECT_EQ(names.size(), 52u);
    std::vector<int> order = deck().deck;
    std::sort(order.begin(), order.end());
    // Sorted, the order must read 0 to 51, which rules out both a repeated and a missing number.
    for (int i = 0; i < 52; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    // The pool's child order is the shuffle itself: if deck[0] is 7, the first child is the copy
    // named "7".
    for (std::size_t i = 0; i < 52; ++i) EXPECT_EQ(pool.child(i).name(), std::to_string(deck().deck[i]));
    EXPECT_EQ(table->cardPoolList.size(), 52u);
    EXPECT_EQ(table->cardTemplates.size(), 52u);
}

TEST_F(Deck, RanksAndValuesComeFromTheNumbers) {
    // Four consecutive numbers share a rank, counting up from the twos: 35 / 4 = 8 is the ten, 36
    // / 4 = 9 the jack, 48 / 4 = 12 the ace. The cases sit on the edges of those groups, where a
    // slip by one would show.
    const struct {
        const char* name;
        CardName rank;
        CardValue value;
        int count;
    } cases[] = {{"0", CardName::TWO, CardValue::TWO, 2},      {"35", CardName::TEN, CardValue::TEN, 10},
                 {"36", CardName::JACK, CardValue::TEN, 10},   {"47", CardName::KING, CardValue::TEN, 10},
                 {"48", CardName::ACE, CardValue::ELEVEN, 11}, {"51", CardName::ACE, CardValue::ELEVEN, 11}};
    for (const auto& c : cases) {
        Card& card = templateNamed(c.name);
        EXPECT_EQ(card.cardName, c.rank) << c.name;
        EXPECT_EQ(card.cardValue, c.value) << c.name;
        EXPECT_EQ(table->getCardValue(card), c.count) << c.name;
    }
    // The four suits of a rank stand together.
    std::set<CardTpye> suits;
    for (int i = 48; i < 52; ++i) suits.insert(templateNamed(std::to_string(i)).cardType);
    EXPECT_EQ(suits.size(), 4u);
}

TEST_F(Deck, NamesOutsideTheDeckBecomeTwosAndKeepTheirValue) {
    Card& card = templateNamed("40");
    // 52 is the first number past the deck, and "7a" shows that a leading digit is not enough to
    // count as a number.
    for (const char* bad : {"X", "52", "-1", "", "7a"}) {
        // Both fields are set afresh each round, because the round before left the rank at TWO.
        // Starting from a queen worth nine shows that the rank is overwritten and the value is
        // left alone.
        card.cardName = CardName::QUEEN;
        card.cardValue = CardValue::NINE;
        card.gameObject().setName(bad);
        deck().assignValueOfEachCard(card.gameObject());
        EXPECT_EQ(card.cardName, CardName::TWO) << bad;
        EXPECT_EQ(card.cardValue, CardValue::NINE) << bad;
    }
}

TEST_F(Deck, ASecondBuildWithoutAResetStillLaysOutOneDeck) {
    // Opening the table has already built one deck, so a build that appended instead of replacing
    // would leave 104 entries here.
    deck().resetAgainOnDealClick();
    EXPECT_EQ(table->randomCardPool->childCount(), 52u);
    EXPECT_EQ(table->cardTemplates.size(), 52u);
    EXPECT_EQ(table->cardPoolList.size(), 52u);
    std::set<std::string> names;
    for (const auto& c : table->randomCardPool->children()) names.insert(c->name());
    EXPECT_EQ(names.size(), 52u);
}

TEST_F(Deck, ShufflesInTheSameInstantDoNotRepeatEachOther) {
    // Generators seeded from the clock would give the same order twice here.
    std::set<std::vector<int>> orders;
    // No frame is stepped between the builds. The set drops equal orders, so a size of five means
    // that all five differ.
    for (int i = 0; i < 5; ++i) {
        deck().resetAgainOnDealClick();
        orders.insert(deck().deck);
    }
    EXPECT_EQ(orders.size(), 5u);
}

TEST_F(Deck, CountOfARankOutsideTheTableIsOne) {
    Card card;
    // The thirteen ranks run from 0 to 12, which makes 13 the first value past the end.
    for (int rank : {13, -1, 1000}) {
        card.cardName = static_cast<CardName>(rank);
        EXPECT_EQ(table->getCardValue(card), 1) << rank;
    }
}

TEST_F(Deck, EveryDealStartsFromAFullFreshDeck) {
    // Cards go player, dealer, player, dealer: 16 against 17, so the dealer stands and the hand
    // uses just these four.
    stack.assign({"TEN", "TEN", "SIX", "SEVEN"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("StandButton"));
    ASSERT_TRUE(waitForIdle());
    // These references do not keep the cards alive: each turns false once its card is destroyed.
    // They are taken before the second deal, which clears both hands.
    std::vector<platform::Ref<platform::GameObject>> firstHand;
    for (auto* hand : {&table->playerCards, &table->dealerCards})
        for (const auto& c : (*hand)->children()) firstHand.push_back(c->ref());

    ASSERT_TRUE(press("DealButton"));
    platform::GameObject& pool = *table->randomCardPool;
    // A dealt card stays a child of the pool until it lands, so the count is still full right
    // after the press.
    EXPECT_EQ(pool.childCount(), 52u) << "52 fresh cards, one of them on its way";
    std::set<std::string> names;
    for (const auto& c : pool.children()) names.insert(c->name());
    EXPECT_EQ(names.size(), 52u) << "no card of the first hand is missing";
    step(kFrame);
    for (const auto& old : firstHand) EXPECT_FALSE(old) << "the previous hand's cards are gone";
    // The first card lands 0.5 s after the press and the dealer's only at 1.3 s, so exactly one
    // card lies in the hand.
    step(0.5f);
    ASSERT_EQ(table->playerCards->childCount(), 1u);
    // The hand itself shifts left as it grows, so the card's place is its own x plus the hand's x.
    // A shift left over from the first hand would show in the sum.
    EXPECT_FLOAT_EQ(table->playerCards->child(0).anchoredPosition().x + table->playerCards->localPosition().x, -380);
}

}  // namespace
}  // namespace cardova::testing
