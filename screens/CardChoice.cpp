/*
 * Keeps the player's choice of card deck and card back in the store and passes it to the card
 * drawing. The store is the only state: next and setDeckBack save first and then call apply, which
 * reads the choice back.
 */
#include "screens/CardChoice.h"

#include <algorithm>

#include "platform/Clients.h"
#include "platform/prefs/PreferenceStore.h"

namespace cardova {

const std::string CardChoice::CARDS = "CARDOVA_CARDS";
const std::string CardChoice::CARDBACK = "CARDOVA_CARDBACK";
const std::string CardChoice::kOwnId = "cardova";
const std::string CardChoice::kOwnName = "Cardova";
const std::string CardChoice::kDefaultDeck = "svg-nicu-white";

std::vector<CardChoice::Deck> CardChoice::decks() {
    std::vector<Deck> out{{kOwnId, kOwnName}};
    for (const auto& d : platform::cardDecks().installed()) out.push_back({d.id, d.name});
    return out;
}

CardChoice::Deck CardChoice::current() {
    const std::string wanted =
        platform::PlayerPrefs::HasKey(CARDS) ? platform::PlayerPrefs::GetString(CARDS) : kDefaultDeck;
    const auto all = decks();
    auto it = std::find_if(all.begin(), all.end(), [&](const Deck& d) { return d.id == wanted; });
    // The list is never empty, as decks() puts our own deck first; a saved deck since removed
    // falls back to it without changing the saved id.
    return it == all.end() ? all.front() : *it;
}

CardChoice::Deck CardChoice::next() {
    const auto all = decks();
    const std::string now = current().id;
    auto it = std::find_if(all.begin(), all.end(), [&](const Deck& d) { return d.id == now; });
    // Wraps round: after the last installed deck comes our own.
    const Deck& chosen = (it == all.end() || std::next(it) == all.end()) ? all.front() : *std::next(it);
    // Must come before apply(), which would otherwise use the old deck.
    platform::PlayerPrefs::SetString(CARDS, chosen.id);
    apply();
    return chosen;
}

bool CardChoice::deckBack() { return platform::PlayerPrefs::GetInt(CARDBACK) == 1; }

void CardChoice::setDeckBack(bool on) {
    platform::PlayerPrefs::SetInt(CARDBACK, on ? 1 : 0);
    apply();
}

void CardChoice::apply() {
    const Deck d = current();
    platform::cardDecks().use(d.id == kOwnId ? std::string() : d.id, deckBack());
}

}  // namespace cardova
