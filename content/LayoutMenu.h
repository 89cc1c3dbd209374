#pragma once
#include "platform/Vec.h"

// Where the home screen's pieces sit (1080 x 1920 canvas, origin at the centre, y up).
namespace cardova::content::layout::menu {

inline constexpr platform::Vec2 title{0, 600};
inline constexpr platform::Vec2 titleSize{800, 140};
inline constexpr platform::Vec2 hudPanel{0, 840};

inline constexpr platform::Vec2 menuButtonSize{270, 110};  // room for an icon and the word, inside the screen
inline constexpr float leftX = -400, rightX = 400;        // the two button columns at rest
inline constexpr float leftOutX = -800, rightOutX = 800;  // slid away while the table shows
inline constexpr float slideSeconds = 0.3f;
inline constexpr float topRowY = 420, rowStep = 170;

inline constexpr platform::Vec2 missionAlert{menuButtonSize.x / 2 - 15, 45};  // on the missions button's corner
inline constexpr platform::Vec2 missionAlertSize{44, 44};

inline constexpr platform::Vec2 shopButton{leftX, topRowY - 3 * rowStep};  // under the left column; it stays put
inline constexpr platform::Vec2 alertSize{860, 110};  // the leaderboard's alert, sliding up from the centre
inline constexpr platform::Vec2 playButton{0, -520};
inline constexpr platform::Vec2 playButtonSize{460, 170};
inline constexpr platform::Vec2 quitButton{450, 710};  // small, under the panel's corner
inline constexpr platform::Vec2 quitButtonSize{140, 64};

}  // namespace cardova::content::layout::menu
