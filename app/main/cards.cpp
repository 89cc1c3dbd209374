// cardova_cards: draws every card of a deck at the table's card size for a
// window of the given size, two pages as PNG files, through the game's own
// renderer. For looking a deck over at phone and tablet sizes.
//   cardova_cards [--size WxH] [--deck ID] [PREFIX]
#include <cstdio>
#include <cstring>
#include <string>

#include <SDL.h>

#include "app/GameArt.h"
#include "app/HeadlessScreen.h"
#include "content/CardSheetContent.h"
#include "platform/Clients.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

int main(int argc, char** argv) {
    int width = 540, height = 960;
    std::string prefix = "cards", deck;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--size") && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) ++i;
        else if (!std::strcmp(argv[i], "--deck") && i + 1 < argc) deck = argv[++i];
        else if (argv[i][0] != '-') prefix = argv[i];
        else {
            std::fprintf(stderr, "usage: cardova_cards [--size WxH] [--deck ID] [PREFIX]  (writes PREFIX-1.png, PREFIX-2.png)\n");
            return 2;
        }
    }
    SDL_Init(0);
    // A deck of the system's (CARDOVA_DECK_DIR or Debian's folder), with its back; ours without one.
    cardova::app::GameArt art(deck.empty() ? cardova::app::GameArt::Decks::OwnOnly
                                           : cardova::app::GameArt::Decks::SystemWaited);
    platform::Services services;
    services.cardDecks = art.cardDecks();
    platform::Engine engine(std::move(services));
    platform::cardDecks().use(deck, true);
    cardova::app::HeadlessScreen screen(art, width, height);
    int failed = 0;
    for (int page = 0; page < cardova::content::kCardSheetPages; ++page) {
        engine.buildScene("CardSheet", [page](platform::Scene&) {
            cardova::content::buildCardSheet(platform::GameObject::create("CardSheet"), page);
        });
        engine.frame(1.0f / 60);
        const std::string file = prefix + "-" + std::to_string(page + 1) + ".png";
        if (!screen.screenshot(engine.scene(), 0, file)) {
            std::fprintf(stderr, "cardova_cards: %s: %s\n", file.c_str(), screen.error().c_str());
            ++failed;
        }
    }
    SDL_Quit();
    return failed ? 1 : 0;
}
