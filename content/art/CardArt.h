#pragma once
#include <string>

#include "platform/render/FontCache.h"
#include "platform/render/SdlHandles.h"

namespace cardova::content::art {

// Our own deck, drawn from rank and suit: a white face with the rank and suit
// in two corners (the lower one upside down); number cards carry their pips in
// the printed layouts, an ace one large pip, court cards a framed figure. And
// the card back.
class CardArt {
public:
    explicit CardArt(platform::render::FontCache& fonts) : fonts_(fonts) {}

    // rank: "TWO" .. "ACE"; suit: "Spades", "Hearts", "Clubs", "Diamond". Null for an unknown pair.
    platform::render::SurfacePtr face(const std::string& rank, const std::string& suit, int w, int h);
    platform::render::SurfacePtr back(int w, int h);

    // "A", "2" .. "10", "J", "Q", "K"; empty for an unknown rank.
    static std::string index(const std::string& rank);
    // The suit's symbol and whether it is red; empty for an unknown suit.
    static std::string symbol(const std::string& suit);
    static bool isRed(const std::string& suit) { return suit == "Hearts" || suit == "Diamond"; }

private:
    platform::render::FontCache& fonts_;
};

}  // namespace cardova::content::art
