#pragma once
#include <string>
#include <vector>

namespace cardova::content::art {

// The element ids an installed deck names its cards by: "1_club" (an ace) to
// "10_spade", "jack_heart", "queen_diamond", "king_spade", and "back".
inline const std::string kDeckBack = "back";

// The element of a card picture id ("card:ACE:Spades" is "1_spade", the card
// back "back"); empty for any other id.
std::string deckElementOf(const std::string& pictureId);
// Every element a deck must hold: the 52 faces, then the back.
std::vector<std::string> deckElements();

// The picture ids of a whole deck: the back, then every face.
std::vector<std::string> cardPictures();

}  // namespace cardova::content::art
