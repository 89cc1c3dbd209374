/*
 * Turns ranks and suits into text by using the enum's number as an index, so each table must keep
 * its enum's order.
 */
#include "table/CardEnums.h"

#include <array>

namespace cardova {

std::string_view cardNameText(CardName name) {
    static constexpr std::array<std::string_view, kRankCount> names{
        "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN", "JACK", "QUEEN", "KING", "ACE"};
    const auto i = static_cast<std::int32_t>(name);
    // A number cast from outside the enum gives an empty view instead of reading past the table.
    return i >= 0 && i < kRankCount ? names[static_cast<std::size_t>(i)] : std::string_view{};
}

std::string_view cardTypeText(CardTpye type) {
    static constexpr std::array<std::string_view, kSuitCount> names{"Spades", "Hearts", "Clubs", "Diamond"};
    const auto i = static_cast<std::int32_t>(type);
    return i >= 0 && i < kSuitCount ? names[static_cast<std::size_t>(i)] : std::string_view{};
}

}  // namespace cardova
