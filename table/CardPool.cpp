/*
 * Rebuilds the deck in one chain of calls: the templates are listed and renamed, deck is filled
 * with numbers and shuffled, the templates get their ranks and values, and copies are laid out in
 * deck order. Each step ends by calling the next, so entering the chain at a later method still
 * runs everything after it. What ties a number in deck to a card is the template's name, which is
 * its position among the container's tagged children written in decimal.
 */
#include "table/CardPool.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Random.h"
#include "table/Card.h"
#include "table/GamePlayHUD.h"
#include "table/ShuffleStream.h"

namespace cardova {
namespace {
constexpr int kShufflePasses = 1000;
constexpr int kDeckSize = 52;  // the swap bound; the deck always holds one of each card
}  // namespace

void CardPool::Start() { resetAgainOnDealClick(); }

int CardPool::templateNumber(std::string_view name) {
    int n = -1;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data(), end, n);
    // from_chars stops at the first character that is not a digit, so the check on ptr turns down
    // a name like "12a"; "52" parses but is out of range.
    if (ec != std::errc{} || ptr != end || name.empty() || n < 0 || n >= kDeckSize) return -1;
    return n;
}

void CardPool::resetAgainOnDealClick() {
    GamePlayHUD* hud = gamePlayHudRef.get();
    platform::GameObject* templates = cardPool.get();
    if (!hud || !templates) {
        platform::Log::error("the deck cannot be built: the table or the template container is missing");
        return;
    }
    if (!hud->cardTemplates.empty() || !hud->cardPoolList.empty()) {
        // Listing the templates again on top of the old lists would lay out a
        // second copy of every card.
        platform::Log::error("the deck was rebuilt without a table reset; the old deck is cleared first");
        hud->cardTemplates.clear();
        hud->cardPoolList.clear();
        if (platform::GameObject* pool = randomCardPool.get()) {
            // Fetched before detaching, since afterwards the pool has no children left to go
            // through.
            const auto leftovers = pool->children();
            pool->detachChildren();
            for (const auto& child : leftovers) platform::GameObject::destroy(*child);
        }
        if (platform::GameObject* cover = hud->hiddenCard.get()) platform::GameObject::destroy(*cover);
    }
    int count = 0;
    for (const auto& child : templates->children()) {
        if (child->tag() != "Card") continue;
        hud->cardTemplates.push_back(child->ref());
        // The order of the children decides the rank: assignValueOfEachCard() reads it back from
        // this name, so the container must hold the four TWOs first and the four ACEs last.
        // Children without the tag use up no number.
        child->setName(std::to_string(count));
        ++count;
    }
    if (count != kDeckSize) platform::Log::error("the template container holds ", count, " cards instead of 52");
    deck.assign(static_cast<std::size_t>(numberOfTotalCards), 0);
    DeckFormation();
}

void CardPool::DeckFormation() {
    int index = 0;
    for (int suit = 0; suit < kSuitCount; ++suit)
        for (int rank = 0; rank < kRankCount; ++rank) {
            // The check matters when numberOfTotalCards is below 52: the numbers that do not fit
            // are left out.
            if (index < static_cast<int>(deck.size())) deck[static_cast<std::size_t>(index)] = index;
            ++index;
        }
    shuffleCards();
}

void CardPool::shuffleCards() {
    // Seeded from the process-wide generator: a fresh clock-seeded generator
    // per shuffle would repeat itself when two shuffles fall in one millisecond.
    ShuffleStream random;
    const int n = static_cast<int>(deck.size());
    int* order = deck.data();
    for (int pass = 0; pass < kShufflePasses; ++pass)
        for (int k = 0; k < n; ++k) {
            const int a = static_cast<int>(random.below(kDeckSize));
            // Swapping only moves entries, so no number is lost or doubled however many passes
            // run. A position past the end of a shorter deck is skipped.
            if (a < n) std::swap(order[k], order[a]);
        }
    makeCardPool();
}

void CardPool::makeCardPool() {
    // Done before PrintList(), because the copies are made from these templates and should carry
    // their rank and value.
    if (GamePlayHUD* hud = gamePlayHudRef.get())
        for (const auto& t : hud->cardTemplates)
            if (platform::GameObject* obj = t.get()) assignValueOfEachCard(*obj);
    PrintList();
}

void CardPool::assignValueOfEachCard(platform::GameObject& card) {
    Card* c = card.get<Card>();
    if (!c) {
        platform::Log::error("card template ", card.name(), " has no Card");
        return;
    }
    CardRef = c->ref<Card>();
    const int number = templateNumber(card.name());
    if (number < 0) {
        c->cardName = CardName::TWO;
        return;
    }
    // Four templates in a row share a rank: 0 to 3 give TWO, 35 gives 8, which is TEN, and 51
    // gives 12, which is ACE.
    const int rank = number / kSuitCount;
    c->cardName = static_cast<CardName>(rank);
    // CardValue is the count minus one. A NINE has rank 7 and gets 8, CardValue::NINE; TEN to KING
    // all get CardValue::TEN, and an ACE starts as ELEVEN.
    const int value = rank == static_cast<int>(CardName::ACE) ? static_cast<int>(CardValue::ELEVEN)
                      : rank >= static_cast<int>(CardName::TEN) ? static_cast<int>(CardValue::TEN)
                                                                : rank + 1;
    c->cardValue = static_cast<CardValue>(value);
}

void CardPool::PrintList() {
    GamePlayHUD* hud = gamePlayHudRef.get();
    platform::GameObject* pool = randomCardPool.get();
    if (!hud || !pool) {
        platform::Log::error("the deck cannot be laid out: the table or the draw pool is missing");
        return;
    }
    // Followed once per template, not once per comparison: the search below
    // makes 52 x 52 of them and nothing is destroyed while it runs.
    std::vector<const platform::GameObject*> templates;
    templates.reserve(hud->cardTemplates.size());
    for (const auto& t : hud->cardTemplates)
        if (const platform::GameObject* src = t.get()) templates.push_back(src);
    char digits[8];
    for (int entry : deck) {
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, entry);
        // to_chars writes no terminating zero, so the length comes from the end pointer.
        const std::string_view name(digits, ec == std::errc{} ? static_cast<std::size_t>(end - digits) : 0);
        for (const platform::GameObject* src : templates) {
            if (src->name() != name) continue;
            platform::GameObject& copy = platform::GameObject::instantiate(*src, pool);
            copy.setLocalPosition(platform::Vec3::zero());
            copy.setLocalScale(platform::Vec3::one());
            // Appended in deck order, so the list follows the shuffle and not the template order.
            hud->cardPoolList.push_back(copy.ref());
        }
    }
    if (const platform::GameObject* back = holder.get()) {
        // The cover goes under this object and not into the draw pool, so it is not among the
        // cards there.
        platform::GameObject& cover = platform::GameObject::instantiate(*back, &gameObject());
        cover.setLocalPosition(platform::Vec3::zero());
        cover.setLocalScale(platform::Vec3::one());
        hud->hiddenCard = cover.ref();
        hud->hiddenCardElement = cover.ref();
    } else {
        platform::Log::error("no card back to cover the hole card with");
    }
}

}  // namespace cardova
