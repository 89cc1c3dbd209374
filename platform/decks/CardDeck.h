#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/SdlHandles.h"

namespace platform {

// A card deck installed on the system: a folder with an index.desktop that
// names it and the picture file holding every card.
struct InstalledDeck {
    std::string id;    // the folder's name, e.g. "svg-standard": what a saved choice holds
    std::string name;  // what the player reads, e.g. "Standard"
    std::filesystem::path file;
};

// One opened deck: draws a card, by the id of its element in the file, to
// exactly the pixel size asked for. Used by one thread at a time.
class CardDeck {
public:
    virtual ~CardDeck() = default;
    // Null, with `error` saying why, when it cannot.
    virtual render::SurfacePtr draw(const std::string& elementId, int w, int h, std::string& error) = 0;
};

// Opens a deck's file, checking that it holds every element in `ids`; null
// with `error` set when it cannot. May be slow: it is called off the frame.
using DeckOpener = std::function<std::unique_ptr<CardDeck>(const InstalledDeck& deck,
                                                           const std::vector<std::string>& ids, std::string& error)>;

}  // namespace platform
