#pragma once
#include "platform/Vec.h"
#include "table/TableMoves.h"

// Where the table's pieces sit on the 1080 x 1920 canvas (origin at the
// centre, y up). The card moves themselves are relative to the draw pool.
namespace cardova::content::layout {

inline constexpr platform::Vec2 canvas{1080, 1920};

inline constexpr platform::Vec2 cardSize{170, 238};
// The share of a card's width and height, from its upper left corner (and,
// turned, its lower right), where its rank and suit are printed.
inline constexpr platform::Vec2 cardIndexShare{0.32f, 0.34f};
inline constexpr platform::Vec2 badgeSize{300, 88};
inline constexpr platform::Vec2 dealerBadgeSize{380, 88};
inline constexpr platform::Vec2 slideButtonSize{200, 96};
inline constexpr platform::Vec2 smallButtonSize{200, 96};
inline constexpr platform::Vec2 betButtonSize{90, 90};
inline constexpr platform::Vec2 labelSize{260, 70};

// The deck builder's object, its draw pool and the parent of the hand
// containers share one frame, so a card keeps its place when it lands in its
// hand. A hand always centres on x 0: the dealer's cards at y 100, the
// player's at y -300.
inline constexpr platform::Vec2 cardPool{380, 480};
inline constexpr platform::Vec2 templates{0, 0};

// The hole card's cover rests a few pixels off the card it covers (the dealer's
// second card); it is that much larger on every side, and a little more for
// the rounded corners, so no strip of the card shows.
inline constexpr platform::Vec2 coverOffset{moves::coverX - (moves::firstPosX + 2 * moves::cardStep),
                                            moves::coverY - moves::dealerCardY};
inline constexpr float coverMargin = 4;
inline constexpr platform::Vec2 coverSize{cardSize.x + 2 * (coverOffset.x + coverMargin),
                                          cardSize.y + 2 * (coverOffset.y + coverMargin)};

inline constexpr platform::Vec2 splitLeft{-230, -220};
inline constexpr platform::Vec2 splitRight{230, -220};
// The same two points in the hands' frame, for the split rows.
inline constexpr platform::Vec2 splitLeftRow{splitLeft.x - cardPool.x, splitLeft.y - cardPool.y};
inline constexpr platform::Vec2 splitRightRow{splitRight.x - cardPool.x, splitRight.y - cardPool.y};
inline constexpr float splitSpacing = 50;
// The glow under the split hand being played: it sits on the hand's row (in
// the hands' frame) and reaches down to take in the hand's total.
inline constexpr platform::Vec2 activeHandGlowSize{360, 300};
inline constexpr platform::Vec2 activeHandGlowOffset{0, -35};

inline constexpr platform::Vec2 dealerScore{0, 270};
inline constexpr platform::Vec2 playerScore{0, -470};
inline constexpr platform::Vec2 splitScores{0, -40};  // parent of the two split total holders
inline constexpr float splitTotalsY = splitScores.y + moves::splitLabelY;  // where the split totals come to rest

// Result badges sit beside or under their hand's total, clear of every card,
// so the cards' corner indices stay readable.
inline constexpr float badgeBesideTotal = 60;  // from a total's centre to its badge, past the digits
inline constexpr platform::Vec2 dealerBadges{dealerScore.x + badgeBesideTotal + dealerBadgeSize.x / 2, dealerScore.y};
inline constexpr platform::Vec2 playerBadges{playerScore.x + badgeBesideTotal + badgeSize.x / 2, playerScore.y};
inline constexpr float splitBadgeY = splitTotalsY - labelSize.y / 2 - badgeSize.y / 2;
inline constexpr platform::Vec2 splitLeftBadge{splitLeft.x, splitBadgeY};
inline constexpr platform::Vec2 splitRightBadge{splitRight.x, splitBadgeY};

inline constexpr float buttonIn = 345;    // deal, hit, stand in view
inline constexpr float buttonOut = 645;
inline constexpr float bet2XIn = -345;
inline constexpr float bet2XOut = -645;
inline constexpr float surrenderIn = -300;
inline constexpr float surrenderOut = -700;
// The controls end above the bottom 150 px, where the advert banner sits.
inline constexpr float bannerTop = -810;
inline constexpr float topRowY = -565;     // hit, surrender, double down
inline constexpr float middleRowY = -670;  // stand, split, bet 2X
inline constexpr float dealY = -617;
inline constexpr float betRowY = -762;
inline constexpr float betStepX = 150;
// The hand's net result, right of the raise button on the bet's row.
inline constexpr platform::Vec2 handResultSize{220, 70};
inline constexpr platform::Vec2 handResult{betStepX + betButtonSize.x / 2 + 20 + handResultSize.x / 2, betRowY};
static_assert(betRowY - betButtonSize.y / 2 >= bannerTop && middleRowY - slideButtonSize.y / 2 >= bannerTop);

inline constexpr platform::Vec2 backButton{-440, 690};
inline constexpr platform::Vec2 hudPanel{0, 840};

inline constexpr int coinTokens = 8;
inline constexpr int xpTokens = 5;

// The hint: its button mirrors the back button; its panel sits over the felt
// between the table panel and the dealer's total.
namespace hint {
inline constexpr platform::Vec2 button{425, 690};
inline constexpr platform::Vec2 buttonSize{200, 110};
inline constexpr platform::Vec2 panel{0, 472};
inline constexpr platform::Vec2 panelSize{720, 310};
inline constexpr platform::Vec2 rowSize{660, 46};
inline constexpr float titleY = 115, firstRowY = 64, rowStep = 46;
}  // namespace hint

}  // namespace cardova::content::layout
