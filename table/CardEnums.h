#pragma once
#include <cstdint>
#include <string_view>

namespace cardova {

// Suit of a card; comes with the template and is never read by the rules.
enum class CardTpye : std::int32_t { Spades = 0, Hearts = 1, Clubs = 2, Diamond = 3 };

// Rank of a card; the only thing the table's arithmetic reads.
enum class CardName : std::int32_t {
    TWO = 0, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, TEN, JACK, QUEEN, KING, ACE
};

// Value of a card, its count minus one. ONE is never assigned.
enum class CardValue : std::int32_t { ONE = 0, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, TEN, ELEVEN };

inline constexpr int kSuitCount = 4;
inline constexpr int kRankCount = 13;

// The rank's name as text ("TWO" .. "ACE"); the pair test compares these.
std::string_view cardNameText(CardName name);
// The suit's name as text ("Spades", "Hearts", "Clubs", "Diamond").
std::string_view cardTypeText(CardTpye type);

}  // namespace cardova
