#pragma once
#include "platform/Vec.h"

// Where the popups' pieces sit, in each panel's own frame.
namespace cardova::content::layout::popups {

inline constexpr platform::Vec2 panelSize{900, 900};  // the usual panel
inline constexpr platform::Vec2 title{0, 340};
inline constexpr platform::Vec2 titleSize{760, 90};
inline constexpr platform::Vec2 closeButton{0, -350};
inline constexpr platform::Vec2 closeButtonSize{340, 100};
inline constexpr platform::Vec2 message{0, 80};
inline constexpr platform::Vec2 messageSize{760, 200};

namespace profile {
inline constexpr platform::Vec2 panelSize{920, 1180};
inline constexpr platform::Vec2 title{0, 490};
inline constexpr platform::Vec2 titleSize{600, 90};
inline constexpr float firstRowY = 330, rowStep = 100;
inline constexpr platform::Vec2 captionSize{420, 70}, valueSize{360, 70};
inline constexpr float captionX = -190, valueX = 230;
inline constexpr platform::Vec2 closeButton{-210, -500};
inline constexpr platform::Vec2 closeButtonSize{360, 110};
inline constexpr platform::Vec2 historyButton{210, -500};
}  // namespace profile

namespace history {
inline constexpr platform::Vec2 panelSize{960, 1480};
inline constexpr platform::Vec2 title{0, 650};
inline constexpr platform::Vec2 titleSize{600, 90};
inline constexpr platform::Vec2 chart{40, 330};  // the plot; its range labels sit to its left
inline constexpr platform::Vec2 chartSize{760, 440};
inline constexpr platform::Vec2 chartBack{0, 330}, chartBackSize{880, 500};
inline constexpr platform::Vec2 rangeLabelSize{140, 50};
inline constexpr float rangeLabelX = -430;  // left edge of the range labels
inline constexpr platform::Vec2 caption{0, 590};  // under the title: what the chart shows
inline constexpr platform::Vec2 captionSize{760, 50};
inline constexpr float firstRowY = 0, rowStep = 86;
inline constexpr float leftCaptionX = -260, leftValueX = -120, rightCaptionX = 190, rightValueX = 370;
inline constexpr platform::Vec2 cellCaptionSize{340, 64}, cellValueSize{160, 64};
inline constexpr platform::Vec2 closeButton{0, -640};
inline constexpr platform::Vec2 closeButtonSize{360, 110};
inline constexpr float lineWidth = 5;
}  // namespace history

}  // namespace cardova::content::layout::popups
