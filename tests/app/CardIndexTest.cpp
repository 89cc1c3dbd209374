// Every card's rank and suit are printed where the layout keeps clear of
// badges: in the upper left and lower right corners, in the suit's colour,
// for our own deck and the default installed deck, at phone and tablet sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/GameArt.h"
#include "app/RsvgCardDeck.h"
#include "content/Layout.h"
#include "content/Sprites.h"
#include "content/art/ArtCatalog.h"
#include "content/art/DeckElements.h"
#include "platform/decks/InstalledDecks.h"
#include "screens/CardChoice.h"
#include "table/CardEnums.h"

namespace {

using platform::render::SurfacePtr;

struct Ink {
    int dark = 0, red = 0;
};

// The ink in a share of the card from one corner.
Ink inkNear(const SDL_Surface& s, bool upperLeft) {
    const int w = static_cast<int>(s.w * cardova::content::layout::cardIndexShare.x);
    const int h = static_cast<int>(s.h * cardova::content::layout::cardIndexShare.y);
    Ink ink;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int px = upperLeft ? x : s.w - 1 - x, py = upperLeft ? y : s.h - 1 - y;
            const Uint32 p = static_cast<const Uint32*>(s.pixels)[py * s.pitch / 4 + px];
            const int a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (a < 200) continue;
            ink.dark += r + g + b < 3 * 90;
            ink.red += r > 150 && g < 90 && b < 90;
        }
    return ink;
}

void expectIndices(const platform::render::PictureBook& book, int w, int h) {
    for (int s = 0; s < cardova::kSuitCount; ++s)
        for (int r = 0; r < cardova::kRankCount; ++r) {
            const std::string id = cardova::sprites::cardFace(
                std::string(cardova::cardNameText(static_cast<cardova::CardName>(r))),
                std::string(cardova::cardTypeText(static_cast<cardova::CardTpye>(s))));
            SCOPED_TRACE(id + " at " + std::to_string(w) + "x" + std::to_string(h));
            SurfacePtr face = book.paint(id, w, h);
            ASSERT_TRUE(face);
            const bool red = s == 1 || s == 3;
            const int area = w * h;
            for (bool upperLeft : {true, false}) {
                const Ink ink = inkNear(*face, upperLeft);
                // A rank and a suit mark: a few per cent of the card, in the suit's colour.
                EXPECT_GT(red ? ink.red : ink.dark, area / 200) << (upperLeft ? "upper left" : "lower right");
            }
        }
}

struct Screen {
    int w, h;
};
const Screen kScreens[] = {{540, 960}, {1080, 1920}};

int px(float units, int screenW) { return static_cast<int>(std::lround(units * screenW / 1080.0f)); }

TEST(CardIndex, OurOwnDeckPrintsItInBothCorners) {
    platform::render::FontCache fonts;
    if (!fonts.available()) GTEST_SKIP() << "no DejaVu font here";
    platform::render::PictureBook book;
    cardova::content::art::addGameArt(book, fonts);
    namespace L = cardova::content::layout;
    for (const Screen& s : kScreens) expectIndices(book, px(L::cardSize.x, s.w), px(L::cardSize.y, s.w));
}

TEST(CardIndex, TheDefaultInstalledDeckPrintsItInBothCorners) {
    auto deck = platform::findInstalledDeck("/usr/share/carddecks", cardova::CardChoice::kDefaultDeck);
    if (!deck) GTEST_SKIP() << "Debian's card decks are not installed";
    auto faces = std::make_shared<platform::DeckFaces>(cardova::app::openSvgDeck, cardova::content::art::deckElements());
    faces->setWaitForDrawings(true);
    faces->use(deck, false);
    platform::render::FontCache fonts;
    platform::render::PictureBook book;
    cardova::content::art::addGameArt(book, fonts, faces);
    namespace L = cardova::content::layout;
    for (const Screen& s : kScreens) expectIndices(book, px(L::cardSize.x, s.w), px(L::cardSize.y, s.w));
    EXPECT_TRUE(faces->active());
}

}  // namespace
