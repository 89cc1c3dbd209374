// The browser's side of the SVG deck seam: librsvg has no build for the
// browser, so the page plays with our own drawn deck (GameArt without the
// system's decks never asks for one).
#include "app/RsvgCardDeck.h"

namespace cardova::app {

std::unique_ptr<platform::CardDeck> openSvgDeck(const platform::InstalledDeck&, const std::vector<std::string>&,
                                                std::string& error) {
    error = "the browser build draws only its own deck";
    return nullptr;
}

}  // namespace cardova::app
