#pragma once
#include <string>
#include <vector>

namespace cardova {

// Which deck the cards are drawn from, saved beside the player record: the
// game's own, or one the system has installed, by its folder's name. The back
// stays ours unless the player picks the deck's own.
class CardChoice {
public:
    static const std::string CARDS;     // string: a deck's id, or kOwnId; absent: kDefaultDeck
    static const std::string CARDBACK;  // int 1: the deck's back, 0 or absent: ours
    static const std::string kOwnId;    // the game's own deck
    static const std::string kOwnName;
    // Reads best at phone size of the decks Debian installs.
    static const std::string kDefaultDeck;

    struct Deck {
        std::string id, name;
    };
    // Our own deck first, then the installed ones by name.
    static std::vector<Deck> decks();
    // The deck drawn now: the saved one (the default when none is saved) if
    // it is installed, else ours.
    static Deck current();
    // Saves the next deck of decks() after the current one and draws from it.
    static Deck next();
    static bool deckBack();
    static void setDeckBack(bool on);
    // Hands the saved choice to the drawing of the cards.
    static void apply();
};

}  // namespace cardova
