#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/decks/CardDecks.h"
#include "platform/decks/DeckFaces.h"

namespace cardova::app {

// The decks installed under a folder, and the choice handed to the drawings.
class SystemCardDecks : public platform::CardDecks {
public:
    SystemCardDecks(std::shared_ptr<platform::DeckFaces> faces, std::filesystem::path folder)
        : faces_(std::move(faces)), folder_(std::move(folder)) {}

    // Those found unfit so far (opened on the worker, or failed when chosen) left out.
    std::vector<platform::InstalledDeck> installed() override;
    void use(const std::string& id, bool deckBack) override;

private:
    std::shared_ptr<platform::DeckFaces> faces_;
    std::filesystem::path folder_;
    std::optional<std::vector<platform::InstalledDeck>> installed_;  // read once a run
    std::string reportedMissing_;
};

}  // namespace cardova::app
