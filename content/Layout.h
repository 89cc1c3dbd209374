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

// The draw pool and the parent of the hand containers share one frame, so a
// card keeps its place when it lands in its hand. A hand always centres on x 0: the dealer's cards at y 100, the
// player's at y -300.
inline constexpr platform::Vec2 cardPool{380, 480};
inline constexpr platform::Vec2 templates{0, 0};

// The hole card's cover flies in the deck builder's frame to a point a few
// pixels off the hole card's in the draw pool's frame; the draw pool sits that
// far inside the builder, so the cover lands exactly on the card. The cover is
// the card's back, at the card's own size.
inline constexpr platform::Vec2 coverOffset{moves::coverX - (moves::firstPosX + 2 * moves::cardStep),
                                            moves::coverY - moves::dealerCardY};
inline constexpr platform::Vec2 deckBuilder{cardPool.x - coverOffset.x, cardPool.y - coverOffset.y};
inline constexpr platform::Vec2 coverSize = cardSize;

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

// The shoe the cards come out of: its mouth lies where a dealt card starts.
inline constexpr platform::Vec2 shoe{cardPool.x + 10, cardPool.y + 20};
inline constexpr platform::Vec2 shoeSize{250, 300};

// The stake on the felt, left of the player's hand: a stack of chips in a
// printed ring with its amount under it; a split hand's stack lies left of
// the left hand and right of the right hand.
inline constexpr platform::Vec2 chipSize{92, 92};
inline constexpr float chipStep = 9;  // each chip of a stack this far above the one under it
inline constexpr platform::Vec2 betSpot{-400, -300};
inline constexpr platform::Vec2 betSpotSize{170, 170};
inline constexpr platform::Vec2 splitStakeLeft{-430, -200};
inline constexpr platform::Vec2 splitStakeRight{430, -200};
inline constexpr float stakeAmountBelow = 100;  // from a stack's foot to its amount
inline constexpr platform::Vec2 stakeAmountSize{200, 50};
inline constexpr float chipSlideSeconds = 0.6f;
inline constexpr int chipsInAStack = 10;

// The table's rules, printed small across the felt between the hands.
inline constexpr platform::Vec2 rulesPrint{0, -72};
inline constexpr platform::Vec2 rulesPrintSize{900, 96};

// "BET" over the amount between the - and + buttons (a split button offered
// in the middle row covers it for the moment).
inline constexpr platform::Vec2 betCaption{0, betRowY + 48};
inline constexpr platform::Vec2 betCaptionSize{160, 34};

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
inline constexpr platform::Vec2 rowSize{690, 46};
inline constexpr float titleY = 115, firstRowY = 64, rowStep = 46;
}  // namespace hint

}  // namespace cardova::content::layout
