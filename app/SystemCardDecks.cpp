#include "app/SystemCardDecks.h"

#include "platform/Log.h"
#include "platform/decks/InstalledDecks.h"

namespace cardova::app {

std::vector<platform::InstalledDeck> SystemCardDecks::installed() {
    if (!installed_) {
        installed_ = platform::findInstalledDecks(folder_);
        // Each is opened once off the frame; one that cannot be drawn drops out of the list.
        faces_->check(*installed_);
        // A headless script lists the same decks on any machine.
        if (faces_->waitsForDrawings()) faces_->waitUntilChecked();
    }
    std::vector<platform::InstalledDeck> fit;
    for (const auto& d : *installed_)
        if (!faces_->unfit(d)) fit.push_back(d);
    return fit;
}

void SystemCardDecks::use(const std::string& id, bool deckBack) {
    std::optional<platform::InstalledDeck> deck;
    if (!id.empty()) {
        deck = platform::findInstalledDeck(folder_, id);
        if (!deck && reportedMissing_ != id) {
            reportedMissing_ = id;
            platform::Log::warning("cards: no deck \"", id, "\" in ", folder_.string(),
                                   "; the game's own cards are drawn instead");
        }
    }
    faces_->use(std::move(deck), deckBack);
}

}  // namespace cardova::app
