// The chosen deck at a 1080 x 1920 window: every card (52 faces and the back)
// drawn by librsvg at 170 x 238 on the deck's worker, from choosing the deck
// to the last drawing, against our own 53 cards painted on one thread; and
// what a frame pays meanwhile to look the cards up (it never waits).
#include <benchmark/benchmark.h>

#include "app/RsvgCardDeck.h"
#include "content/Layout.h"
#include "content/Sprites.h"
#include "content/art/ArtCatalog.h"
#include "content/art/DeckElements.h"
#include "platform/decks/DeckFaces.h"
#include "platform/decks/InstalledDecks.h"
#include "screens/CardChoice.h"

namespace {

namespace L = cardova::content::layout;
const int kW = static_cast<int>(L::cardSize.x), kH = static_cast<int>(L::cardSize.y);  // at 1080 x 1920

std::optional<platform::InstalledDeck> defaultDeck() {
    return platform::findInstalledDeck("/usr/share/carddecks", cardova::CardChoice::kDefaultDeck);
}

// A whole deck drawn at 1080x1920 on the deck worker, start to idle.
void drawWholeDeck(benchmark::State& state, const std::optional<platform::InstalledDeck>& deck) {
    if (!deck) {
        state.SkipWithError("the deck is not installed");
        return;
    }
    for (auto _ : state) {
        platform::DeckFaces faces(cardova::app::openSvgDeck, cardova::content::art::deckElements());
        faces.use(deck, true);
        faces.prepare(kW, kH);
        faces.waitUntilIdle();
        if (!faces.active()) state.SkipWithError("the deck failed");
    }
}

void BM_Deck_DefaultDeckAll53At1080_OnTheWorker(benchmark::State& state) { drawWholeDeck(state, defaultDeck()); }
BENCHMARK(BM_Deck_DefaultDeckAll53At1080_OnTheWorker)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The decks whose cards are placed by their outline (their painted extent
// reaches off the card), each drawn whole: they take longer to measure.
void allOfDeck(benchmark::State& state, const std::string& id) {
    drawWholeDeck(state, platform::findInstalledDeck("/usr/share/carddecks", id));
}
const bool kDecksRegistered = [] {
    for (const char* id : {"svg-oxygen-white", "svg-jolly-royal", "svg-gm-paris"})
        benchmark::RegisterBenchmark((std::string("BM_Deck_All53At1080_OnTheWorker/") + id).c_str(), allOfDeck, id)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    return true;
}();

void BM_Deck_OwnDeckAll53At1080_Painted(benchmark::State& state) {
    platform::render::FontCache fonts;
    platform::render::PictureBook book;
    cardova::content::art::addGameArt(book, fonts);
    std::vector<std::string> ids;
    for (const char* suit : {"Spades", "Hearts", "Clubs", "Diamond"})
        for (const char* rank : {"TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN", "JACK", "QUEEN",
                                 "KING", "ACE"})
            ids.push_back(cardova::sprites::cardFace(rank, suit));
    ids.push_back(cardova::sprites::cardBack);
    for (auto _ : state)
        for (const auto& id : ids) benchmark::DoNotOptimize(book.paint(id, kW, kH));
}
BENCHMARK(BM_Deck_OwnDeckAll53At1080_Painted)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A frame's lookups of all 53 while the worker is still drawing: answers at once.
void BM_Deck_Lookup53WhileDrawing(benchmark::State& state) {
    const auto deck = defaultDeck();
    if (!deck) {
        state.SkipWithError("Debian's card decks are not installed");
        return;
    }
    platform::DeckFaces faces(cardova::app::openSvgDeck, cardova::content::art::deckElements());
    faces.use(deck, true);
    const auto ids = cardova::content::art::deckElements();
    int size = 0;
    for (auto _ : state) {
        // A new size each time, so every lookup is one the worker has not drawn yet.
        ++size;
        for (const auto& id : ids) benchmark::DoNotOptimize(faces.find(id, kW + size % 500, kH));
    }
}
BENCHMARK(BM_Deck_Lookup53WhileDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
