#pragma once

// Where cards fly and how long it takes, in the anchored coordinates of the
// moving element within its parent at the start of the move.
namespace cardova::moves {

inline constexpr float playerCardY = -780;
inline constexpr float dealerCardY = -380;
inline constexpr float coverX = -335;
inline constexpr float coverY = -375;
inline constexpr float firstPosX = -420;
inline constexpr float cardStep = 40;
inline constexpr float parentStep = -40;

inline constexpr float splitScale = 0.8f;
inline constexpr float splitCardY = -700;
inline constexpr float splitLeftX = -570;
inline constexpr float splitRightX = -100;
inline constexpr float splitLabelX = 230;
inline constexpr float splitLabelY = -300;
inline constexpr float splitLabelStartY = -440;

inline constexpr float cardFlight = 0.5f;      // a card's tween
inline constexpr float playerLanding = 0.5f;   // until a player's card is placed
inline constexpr float dealerLanding = 0.8f;   // until a dealer's card (or the cover) is placed
inline constexpr float naturalPause = 0.2f;
inline constexpr float splitFlight = 0.4f;
inline constexpr float splitStep = 0.01f;
inline constexpr float labelDelay = 0.001f;
inline constexpr float buttonSlide = 0.3f;
inline constexpr float surrenderPause = 0.1f;

}  // namespace cardova::moves
