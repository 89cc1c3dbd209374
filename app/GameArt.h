#pragma once
#include <memory>

#include "platform/decks/CardDecks.h"
#include "platform/decks/DeckFaces.h"
#include "platform/render/FontCache.h"
#include "platform/render/PictureBook.h"

namespace platform::render {
class SceneRenderer;
}

namespace cardova::app {

// The fonts and the generated pictures, shared by every renderer of the run;
// with decks, the system's card decks the player may choose (drawn on a worker).
class GameArt {
public:
    enum class Decks { OwnOnly, System, SystemWaited };
    explicit GameArt(Decks decks = Decks::OwnOnly);
    GameArt(const GameArt&) = delete;
    GameArt& operator=(const GameArt&) = delete;

    platform::render::FontCache& fonts() { return fonts_; }
    const platform::render::PictureBook& pictures() const { return pictures_; }
    // The engine's view of the decks: the installed ones, and the choice. None without decks.
    std::unique_ptr<platform::CardDecks> cardDecks() const;
    // Null without decks.
    platform::DeckFaces* deckFaces() const { return faces_.get(); }
    // Draws the chosen deck at the card sizes of a screen at `scale` pixels a canvas unit.
    void prepareCards(float scale);
    // Has `renderer` paint, in frames with time to spare, the table's pictures and labels
    // while it is hidden, and every card and the back ahead of a deal.
    static void paintAhead(platform::render::SceneRenderer& renderer);

private:
    platform::render::FontCache fonts_;
    std::shared_ptr<platform::DeckFaces> faces_;
    platform::render::PictureBook pictures_;
};

}  // namespace cardova::app
