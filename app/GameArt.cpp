#include "app/GameArt.h"

#include <cmath>

#include "app/RsvgCardDeck.h"
#include "app/SystemCardDecks.h"
#include "platform/decks/InstalledDecks.h"
#include "content/Layout.h"
#include "content/TableScreenContent.h"
#include "content/art/ArtCatalog.h"
#include "content/art/DeckElements.h"
#include "platform/MainThread.h"
#include "platform/render/SceneRenderer.h"

namespace cardova::app {

GameArt::GameArt(Decks decks) {
    fonts_.available();  // says so on the log at once when the fonts are missing
    if (decks != Decks::OwnOnly) {
        faces_ = std::make_shared<platform::DeckFaces>(openSvgDeck, content::art::deckElements());
        faces_->setWaitForDrawings(decks == Decks::SystemWaited);
        // A window opens the deck once its first frame is shown (WindowLoop resumes it).
        if (decks == Decks::System) faces_->hold();
        // A drawing that arrives wakes the window loop, which then shows it.
        faces_->setOnChange([] { platform::postToMainThread([] {}); });
    }
    content::art::addGameArt(pictures_, fonts_, faces_);
}

std::unique_ptr<platform::CardDecks> GameArt::cardDecks() const {
    if (!faces_) return std::make_unique<platform::NoCardDecks>();
    return std::make_unique<SystemCardDecks>(faces_, platform::defaultDeckFolder());
}

void GameArt::prepareCards(float scale) {
    if (!faces_) return;
    // The renderer's rounding, so the drawings are the ones it will ask for.
    auto px = [scale](float units) { return static_cast<int>(std::lround(units * scale)); };
    namespace L = content::layout;
    faces_->prepare(px(L::cardSize.x), px(L::cardSize.y));
}

void GameArt::paintAhead(platform::render::SceneRenderer& renderer) {
    // The table opens from home in one frame: its own pictures first, then the cards of a deal.
    renderer.setPaintAheadOf({content::kTableScreenName});
    renderer.setPaintAhead(content::art::cardPictures(), content::layout::cardSize);
}

}  // namespace cardova::app
