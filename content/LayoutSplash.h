#pragma once
#include "platform/Vec.h"

// Where the splash scene's pieces sit (1080 x 1920 canvas, origin at the centre, y up).
namespace cardova::content::layout::splash {

inline constexpr platform::Vec2 title{0, 330};
inline constexpr platform::Vec2 titleSize{900, 170};
inline constexpr platform::Vec2 subtitle{0, 200};
inline constexpr platform::Vec2 subtitleSize{700, 80};
inline constexpr platform::Vec2 leftCard{-70, 620};
inline constexpr platform::Vec2 rightCard{70, 640};
inline constexpr float leftCardTilt = 0.93f, rightCardTilt = 1.0f;  // the fanned pair's scales
inline constexpr platform::Vec2 cardSize{230, 322};
// The bar's track; the bar itself is laid out full-size on it and grows from its left end.
inline constexpr platform::Vec2 track{0, -520};
inline constexpr platform::Vec2 trackSize{1020, 60};
inline constexpr platform::Vec2 barSize{1000, 40};
inline constexpr platform::Vec2 percent{0, -610};
inline constexpr platform::Vec2 percentSize{300, 80};
inline constexpr platform::Vec2 loading{0, -440};
inline constexpr platform::Vec2 loadingSize{500, 60};

}  // namespace cardova::content::layout::splash
