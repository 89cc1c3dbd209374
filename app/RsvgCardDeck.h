#pragma once
#include "platform/decks/CardDeck.h"

namespace cardova::app {

// Opens an installed SVG deck with librsvg: every card is an element of one
// file, drawn by its id scaled to the size asked for. Desktop only.
std::unique_ptr<platform::CardDeck> openSvgDeck(const platform::InstalledDeck& deck, const std::vector<std::string>& ids,
                                                std::string& error);

}  // namespace cardova::app
