/*
 * Registers a painter for each picture id or id prefix, so the book can ask for a picture by name
 * and size. A family painter cuts its prefix off the id and passes the rest to the art class that
 * draws it. Cards and the card back try the player's deck first and fall back to the built-in
 * drawing; the other pictures come straight from the art classes.
 */
#include "content/art/ArtCatalog.h"

#include <memory>

#include "content/Sprites.h"
#include "content/art/ButtonArt.h"
#include "content/art/CardArt.h"
#include "content/art/DeckElements.h"
#include "content/art/TableArt.h"
#include "content/art/TokenArt.h"

namespace cardova::content::art {

void addGameArt(platform::render::PictureBook& book, platform::render::FontCache& fonts,
                std::shared_ptr<platform::DeckFaces> deck) {
    using platform::render::SurfacePtr;
    // Shared pointers, because the painters capture them by value and go on using them after this
    // function has returned. The fonts are held by reference and are not kept alive this way.
    auto cards = std::make_shared<CardArt>(fonts);
    auto buttons = std::make_shared<ButtonArt>(fonts);
    auto tokens = std::make_shared<TokenArt>(fonts);
    // The deck's drawing of a card, copied for the texture (at its own size until the asked one is drawn).
    auto fromDeck = [deck](const std::string& id, int w, int h) -> SurfacePtr {
        // Null means "use our own card": there is no deck, the id has no deck element, the deck's
        // back is not chosen, or the drawing is not there yet.
        if (!deck) return nullptr;
        const std::string element = deckElementOf(id);
        if (element.empty() || (element == kDeckBack && !deck->deckBack())) return nullptr;
        const SDL_Surface* drawn = deck->find(element, w, h);
        // The copy gives the SurfacePtr a surface of its own to free, while the deck keeps the one
        // it drew. The cast is there because SDL takes a non-const pointer.
        return SurfacePtr(drawn ? SDL_DuplicateSurface(const_cast<SDL_Surface*>(drawn)) : nullptr);
    };
    // Shared by the back and the faces, the pictures whose look depends on the deck; it stays null
    // without one.
    const platform::render::PictureBook::Revision revision = deck ? deck->revision() : nullptr;

    book.add(
        sprites::cardBack,
        [cards, fromDeck](const std::string& id, int w, int h) {
            SurfacePtr s = fromDeck(id, w, h);
            return s ? std::move(s) : cards->back(w, h);
        },
        revision);
    // "card:RANK:Suit"
    book.addFamily(
        "card:",
        [cards, fromDeck](const std::string& id, int w, int h) -> SurfacePtr {
            if (SurfacePtr s = fromDeck(id, w, h)) return s;
            // The search starts after "card:", which is 5 long. In "card:TEN:Hearts" the next
            // colon is at 8, giving the rank "TEN" and the suit "Hearts"; without a second colon
            // there is no picture.
            auto colon = id.find(':', 5);
            if (colon == std::string::npos) return nullptr;
            return cards->face(id.substr(5, colon - 5), id.substr(colon + 1), w, h);
        },
        revision);
    // The number cut off is the length of the prefix: 6 for "badge:", so "badge:WIN" passes "WIN",
    // and 7 for "button:" below.
    book.addFamily("badge:", [buttons](const std::string& id, int w, int h) { return buttons->badge(id.substr(6), w, h); });
    book.addFamily("button:", [](const std::string& id, int w, int h) { return ButtonArt::button(id.substr(7), w, h); });
    book.add(sprites::switchOn, [](const std::string&, int w, int h) { return ButtonArt::switchTrack(true, w, h); });
    book.add(sprites::switchOff, [](const std::string&, int w, int h) { return ButtonArt::switchTrack(false, w, h); });
    book.add(sprites::shoe, [](const std::string&, int w, int h) { return TableArt::shoe(w, h); });
    book.add(sprites::betSpot, [](const std::string&, int w, int h) { return TableArt::betSpot(w, h); });
    book.addFamily(sprites::chipPrefix, [tokens](const std::string& id, int w, int h) -> SurfacePtr {
        const std::string digits = id.substr(sprites::chipPrefix.size());
        // Checked before std::stoi, which throws on text without a number or on a value too large.
        // Six digits cap the value at 999999, which fits an int.
        if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
            return nullptr;
        return tokens->chip(std::stoi(digits), w, h);
    });
    book.addFamily(sprites::iconPrefix, [buttons](const std::string& id, int w, int h) {
        return buttons->icon(id.substr(sprites::iconPrefix.size()), w, h);
    });
    book.add(sprites::felt, [](const std::string&, int w, int h) { return TableArt::felt(w, h); });
    book.add(sprites::panel, [](const std::string&, int w, int h) { return TableArt::panel(w, h); });
    book.add(sprites::hudStrip, [](const std::string&, int w, int h) { return TableArt::hudStrip(w, h); });
    book.add(sprites::barBack, [](const std::string&, int w, int h) { return TableArt::barBack(w, h); });
    book.add(sprites::barFill, [](const std::string&, int w, int h) { return TableArt::barFill(w, h); });
    book.add(sprites::handGlow, [](const std::string&, int w, int h) { return TableArt::handGlow(w, h); });
    book.add(sprites::white, [](const std::string&, int w, int h) { return TableArt::white(w, h); });
    book.add(sprites::coinToken, [tokens](const std::string&, int w, int h) { return tokens->coin(w, h); });
    book.add(sprites::xpToken, [tokens](const std::string&, int w, int h) { return tokens->xp(w, h); });
}

}  // namespace cardova::content::art
