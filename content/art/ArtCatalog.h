#pragma once
#include <memory>

#include "platform/decks/DeckFaces.h"
#include "platform/render/FontCache.h"
#include "platform/render/PictureBook.h"

namespace cardova::content::art {

// Puts every picture id the scenes use into the book, each painted from code.
// The book's painters keep using `fonts`, which must outlive it. With a deck,
// the card faces (and, when the player chose it, the back) are the deck's
// drawings as they arrive; our own cards stand in until then and whenever it
// has none.
void addGameArt(platform::render::PictureBook& book, platform::render::FontCache& fonts,
                std::shared_ptr<platform::DeckFaces> deck = nullptr);

}  // namespace cardova::content::art
