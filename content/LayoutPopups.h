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
inline constexpr platform::Vec2 closeButton{0, -500};
inline constexpr platform::Vec2 closeButtonSize{360, 110};
}  // namespace profile

}  // namespace cardova::content::layout::popups
