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

// How long the table's timed steps and tweens take, each written once here.
// `times` is the table's own timing; a faster deal plays every one of them
// `speed` times as fast (faster() is the one place the deal speed is applied,
// the betting side's slides and count-ups included), so the order of the
// steps never changes.
struct MoveTimes {
    float cardFlight = 0.5f;      // a card's tween
    float playerLanding = 0.5f;   // until a player's card is placed
    float dealerLanding = 0.8f;   // until a dealer's card (or the cover) is placed
    float naturalPause = 0.2f;
    float splitFlight = 0.4f;
    float splitStep = 0.01f;
    float labelDelay = 0.001f;
    float buttonSlide = 0.3f;
    float surrenderPause = 0.1f;
    // The hole card turning over: half the back shrinking, half the face
    // growing. Shorter than a dealer card's landing, so the total it shows
    // never overtakes the next card's.
    float holeFlip = 0.4f;
    float speed = 1;  // how many times as fast as the table's own timing

    constexpr MoveTimes faster(int times) const {
        const float k = times > 1 ? static_cast<float>(times) : 1.0f;
        return {cardFlight / k,  playerLanding / k, dealerLanding / k, naturalPause / k,  splitFlight / k,
                splitStep / k,   labelDelay / k,    buttonSlide / k,   surrenderPause / k, holeFlip / k,
                speed * k};
    }
};

inline constexpr MoveTimes times{};

}  // namespace cardova::moves
