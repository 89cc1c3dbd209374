/*
 * Turns the game's card picture ids into an installed deck's element ids, and lists both sets. The
 * loops cast plain counters to the rank and suit enums, so the enumerators must run from zero
 * without gaps.
 */
#include "content/art/DeckElements.h"

#include "content/Sprites.h"
#include "table/CardEnums.h"

namespace cardova::content::art {
namespace {

std::string rankWord(CardName rank) {
    switch (rank) {
        case CardName::ACE: return "1";
        case CardName::JACK: return "jack";
        case CardName::QUEEN: return "queen";
        case CardName::KING: return "king";
        // Depends on the enum's order: value 0 gives "2" and value 8 gives "10".
        default: return std::to_string(static_cast<int>(rank) + 2);
    }
}

std::string suitWord(CardTpye suit) {
    switch (suit) {
        case CardTpye::Spades: return "spade";
        case CardTpye::Hearts: return "heart";
        case CardTpye::Clubs: return "club";
        case CardTpye::Diamond: return "diamond";
    }
    return "";
}

}  // namespace

// Searches rather than parses: builds each face id in turn and stops at the first match, so the
// id's format stays with sprites::cardFace.
std::string deckElementOf(const std::string& pictureId) {
    if (pictureId == sprites::cardBack) return kDeckBack;
    for (int r = 0; r < kRankCount; ++r)
        for (int s = 0; s < kSuitCount; ++s) {
            const auto rank = static_cast<CardName>(r);
            const auto suit = static_cast<CardTpye>(s);
            if (pictureId == sprites::cardFace(std::string(cardNameText(rank)), std::string(cardTypeText(suit))))
                return rankWord(rank) + "_" + suitWord(suit);
        }
    return "";
}

std::vector<std::string> deckElements() {
    std::vector<std::string> ids;
    for (int s = 0; s < kSuitCount; ++s)
        for (int r = 0; r < kRankCount; ++r)
            ids.push_back(rankWord(static_cast<CardName>(r)) + "_" + suitWord(static_cast<CardTpye>(s)));
    // Last here but first in cardPictures, so face i of this list is entry i + 1 there; the two
    // don't pair by index.
    ids.push_back(kDeckBack);
    return ids;
}

std::vector<std::string> cardPictures() {
    std::vector<std::string> ids{sprites::cardBack};
    for (int s = 0; s < kSuitCount; ++s)
        for (int r = 0; r < kRankCount; ++r)
            ids.push_back(sprites::cardFace(std::string(cardNameText(static_cast<CardName>(r))),
                                            std::string(cardTypeText(static_cast<CardTpye>(s)))));
    return ids;
}

}  // namespace cardova::content::art
