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

namespace small {  // the exit, update and no-internet popups
inline constexpr platform::Vec2 panelSize{860, 640};
inline constexpr platform::Vec2 title{0, 220};
inline constexpr platform::Vec2 titleSize{760, 90};
inline constexpr platform::Vec2 message{0, 50};
inline constexpr platform::Vec2 messageSize{740, 160};
inline constexpr platform::Vec2 buttonSize{300, 110};
inline constexpr float buttonY = -190;
inline constexpr float leftX = -180, rightX = 180;  // two buttons side by side; one sits at x 0
}  // namespace small

namespace levelUp {
inline constexpr platform::Vec2 panelSize{900, 1060};
inline constexpr platform::Vec2 title{0, 440};
inline constexpr platform::Vec2 titleSize{760, 100};
inline constexpr platform::Vec2 badgeSize{220, 220};
inline constexpr float badgeY = 240;
inline constexpr float badgeOutX = 600, badgeInX = -600;  // leaves to the right, comes in from the left
inline constexpr float badgeSlideSeconds = 0.5f;
inline constexpr platform::Vec2 caption{0, 85};
inline constexpr platform::Vec2 captionSize{760, 60};
inline constexpr platform::Vec2 bar{0, 20};
inline constexpr platform::Vec2 barSize{620, 36};
inline constexpr platform::Vec2 coinReward{-170, -100}, xpReward{170, -100};
inline constexpr platform::Vec2 rewardSize{280, 110};
inline constexpr platform::Vec2 rewardIcon{-70, 0}, rewardIconSize{80, 80};
inline constexpr platform::Vec2 rewardText{50, 0}, rewardTextSize{160, 80};
inline constexpr int tokens = 5;
inline constexpr platform::Vec2 collectButton{0, -260};
inline constexpr platform::Vec2 collectButtonSize{380, 120};
inline constexpr platform::Vec2 closeButton{0, -420};
inline constexpr platform::Vec2 closeButtonSize{300, 90};
}  // namespace levelUp

namespace missions {
inline constexpr platform::Vec2 panelSize{960, 1240};
inline constexpr platform::Vec2 title{0, 530};
inline constexpr platform::Vec2 titleSize{700, 100};
inline constexpr float firstRowY = 300, rowStep = 300;
inline constexpr platform::Vec2 rowSize{880, 270};
inline constexpr platform::Vec2 description{-130, 70}, descriptionSize{580, 70};
inline constexpr platform::Vec2 bar{-130, -10}, barSize{580, 34};
inline constexpr platform::Vec2 progress{-130, -70}, progressSize{580, 50};
inline constexpr platform::Vec2 reward{310, 70}, rewardSize{200, 60};
inline constexpr platform::Vec2 collectButton{310, -40};
inline constexpr platform::Vec2 collectButtonSize{220, 100};
// A coin badge waits on its row's reward and flies up to the home panel's coins.
inline constexpr platform::Vec3 badgeHome{310, 70, 0};
inline constexpr platform::Vec2 badgeSize{90, 90};
inline constexpr float badgeToX = 220, hudCoinsY = 875;  // the home panel's coin icon, on the canvas
inline constexpr float badgeFlightSeconds = 0.8f;
inline constexpr platform::Vec2 continueButton{0, -530};
inline constexpr platform::Vec2 continueButtonSize{360, 110};
}  // namespace missions

}  // namespace cardova::content::layout::popups
