#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/decks/CardDeck.h"

namespace platform {

// Where the system's card decks live: CARDOVA_DECK_DIR when set, else the
// folder Debian's card data installs them in.
std::filesystem::path defaultDeckFolder();

// The decks under `folder`: every sub-folder whose index.desktop gives a Name
// and an SVG file that exists, sorted by name. A folder that cannot be read
// gives none.
std::vector<InstalledDeck> findInstalledDecks(const std::filesystem::path& folder);

// One deck by its folder's name, when it is there.
std::optional<InstalledDeck> findInstalledDeck(const std::filesystem::path& folder, const std::string& id);

}  // namespace platform
