#pragma once
#include <optional>
#include <string>

namespace platform {

struct DeckRect {
    double x = 0, y = 0, w = 0, h = 0;
};

// The rectangle a deck's card occupies in its document, from the two extents
// an SVG library reports: `ink` (what is painted, strokes included) and
// `logical` (the shapes' outlines, strokes left out). The ink extent cannot
// be trusted on its own: some libraries stretch it to the user-space origin
// for open stroked paths (a line, an unclosed subpath), so a card drawn in a
// moved group reports ink reaching far off the card. On each side the ink's
// overhang past the outline counts as stroke only while it is small; a side
// that reaches further takes the opposite side's overhang (or none).
// Without an ink extent (pictures are not measured), the outline. Empty when
// the card has no area.
std::optional<DeckRect> cardBox(const DeckRect& ink, const DeckRect& logical);

// Null when a card of this box can be drawn at a card's size; otherwise says
// why not. A card is portrait, between a bridge card's width and a little
// wider than a poker card's, within a margin.
std::optional<std::string> notCardShaped(const DeckRect& box);

}  // namespace platform
