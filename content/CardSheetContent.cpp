/*
 * Fills a root with one page of the deck, two suits stacked in blocks of three rows, each card
 * placed by arithmetic from its suit and rank.
 */
#include "content/CardSheetContent.h"

#include "content/Layout.h"
#include "content/Sprites.h"
#include "content/UiBits.h"
#include "table/CardEnums.h"

namespace cardova::content {

void buildCardSheet(platform::GameObject& root, int page) {
    namespace L = layout;
    root.setSize({1080, 1920});
    root.add<platform::Image>().sprite = sprites::felt;
    constexpr int kColumns = 5, kRowsPerSuit = 3;
    const float gapX = 20, gapY = 16;
    const float pitchX = L::cardSize.x + gapX, pitchY = L::cardSize.y + gapY;
    // The grid is centred on the root: five columns start two pitches left, and six rows start 2.5
    // pitches up.
    const float left = -pitchX * (kColumns - 1) / 2, top = pitchY * (2 * kRowsPerSuit - 1) / 2;
    for (int s = 0; s < 2; ++s) {
        const auto suit = static_cast<CardTpye>(page * 2 + s);
        const std::string suitText(cardTypeText(suit));
        // One step past the last rank stands for the back, which only the diamonds' block draws,
        // in the slot after its last card.
        for (int i = 0; i <= kRankCount; ++i) {
            const bool back = i == kRankCount;
            if (back && suit != CardTpye::Diamond) continue;
            const std::string rank = back ? "" : std::string(cardNameText(static_cast<CardName>(i)));
            const float x = left + pitchX * (i % kColumns), y = top - pitchY * (s * kRowsPerSuit + i / kColumns);
            ui::picture(back ? "back" : rank + "_" + suitText, root,
                        back ? sprites::cardBack : sprites::cardFace(rank, suitText), {x, y}, L::cardSize);
        }
    }
}

}  // namespace cardova::content
