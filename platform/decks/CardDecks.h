#pragma once
#include <string>
#include <vector>

#include "platform/decks/CardDeck.h"

namespace platform {

// The card decks the game may draw its cards from, as the settings screen
// sees them. The desktop lists the system's decks; elsewhere there are none
// and the game's own cards are drawn.
class CardDecks {
public:
    virtual ~CardDecks() = default;
    // The installed decks that can be drawn (as far as is known yet), sorted by name.
    virtual std::vector<InstalledDeck> installed() = 0;
    // Draw the cards from the deck with this id (empty: our own). With
    // `deckBack`, the deck's back replaces ours too. A deck that is gone or
    // cannot be drawn leaves our own cards, with a line on the log.
    virtual void use(const std::string& id, bool deckBack) = 0;
};

class NoCardDecks : public CardDecks {
public:
    std::vector<InstalledDeck> installed() override { return {}; }
    void use(const std::string&, bool) override {}
};

}  // namespace platform
