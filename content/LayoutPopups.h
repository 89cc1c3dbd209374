/*
 * Holds the popups' positions and sizes as compile-time constants, with no logic of its own. The
 * outer names form a common set, and each nested namespace gives the values of one popup or family
 * of popups. A position is a piece's centre, so a box reaches half its size to each side of it. A
 * qualified name such as history::title is looked up in that namespace alone and does not fall
 * back to the outer set, so a value missing from a nested namespace must be taken from the outer
 * one by name.
 */
#pragma once
#include "platform/Vec.h"

// Where the popups' pieces sit, in each panel's own frame.
namespace cardova::content::layout::popups {

inline constexpr platform::Vec2 panelSize{900, 900};  // the usual panel
inline constexpr platform::Vec2 title{0, 340};
inline constexpr platform::Vec2 titleSize{760, 90};
// Spans y -400 to -300, which leaves 50 to the usual panel's lower edge at -450.
inline constexpr platform::Vec2 closeButton{0, -350};
inline constexpr platform::Vec2 closeButtonSize{340, 100};
inline constexpr platform::Vec2 message{0, 80};
inline constexpr platform::Vec2 messageSize{760, 200};

namespace profile {
inline constexpr platform::Vec2 panelSize{920, 1180};
inline constexpr platform::Vec2 title{0, 490};
inline constexpr platform::Vec2 titleSize{600, 90};
// Rows go down from 330 in steps of 100, and at 70 high they leave gaps of 30. Eight fit: the
// last, at -370, ends at -405, above the buttons' top at -445.
inline constexpr float firstRowY = 330, rowStep = 100;
inline constexpr platform::Vec2 captionSize{420, 70}, valueSize{360, 70};
// The caption box ends at x 20 and the value box starts at 50, so either can grow by no more than
// 30 before they touch.
inline constexpr float captionX = -190, valueX = 230;
inline constexpr platform::Vec2 closeButton{-210, -500};
inline constexpr platform::Vec2 closeButtonSize{360, 110};
// Mirrors the close button across x 0. At that button's width of 360 the two are 60 apart.
inline constexpr platform::Vec2 historyButton{210, -500};
}  // namespace profile

namespace settings {
inline constexpr platform::Vec2 panelSize{940, 1500};
inline constexpr platform::Vec2 title{0, 660};
inline constexpr platform::Vec2 titleSize{700, 100};
inline constexpr float captionX = -250;
inline constexpr platform::Vec2 captionSize{360, 80};
inline constexpr float switchX = 300;
inline constexpr platform::Vec2 switchSize{220, 96};
// Derived from the switch's height, 96 * 0.3 = 28.8, so resizing the switch moves its captions
// along.
inline constexpr float switchCaptionShift = switchSize.y * 0.3f;  // ON and OFF stand clear of the knob
// The rows, 140 apart: a switch is 96 high.
inline constexpr float nameRowY = 500, musicRowY = 360, sfxRowY = 220, dealSpeedRowY = 80, softTotalsRowY = -60;
inline constexpr platform::Vec2 nameValue{20, nameRowY};
inline constexpr platform::Vec2 nameValueSize{380, 80};
// The cards: the deck's name on a wide button, the back's switch beside the caption.
inline constexpr float cardsRowY = -200;
// Its right edge, 230 + 180 = 410, lines up with that of the switches, 300 + 110. The row itself
// carries on the step of 140 from softTotalsRowY.
inline constexpr platform::Vec2 cardsButton{230, cardsRowY};
inline constexpr platform::Vec2 cardsButtonSize{360, 96};
inline constexpr platform::Vec2 cardBackButton{-150, cardsRowY};
inline constexpr platform::Vec2 cardBackButtonSize{240, 96};
// The two policy pages side by side.
inline constexpr platform::Vec2 linkSize{420, 100};
// At 420 wide the buttons span x -430 to -10 and 10 to 430, leaving 20 between them.
inline constexpr float linksY = -330, privacyX = -220, termsX = 220;
inline constexpr platform::Vec2 version{0, -450};
inline constexpr platform::Vec2 versionSize{640, 60};
// The clock's line reaches up to y -483 and the version's box down to -480, so there are only 3
// pixels to spare between them.
inline constexpr platform::Vec2 clockCaption{-100, -505};
inline constexpr platform::Vec2 clockCaptionSize{240, 44};
inline constexpr platform::Vec2 clockValue{160, -505};
inline constexpr platform::Vec2 clockValueSize{240, 44};
inline constexpr platform::Vec2 closeButton{0, -640};
inline constexpr platform::Vec2 closeButtonSize{360, 110};
// The name entry, over the rows while it is shown.
inline constexpr platform::Vec2 entry{0, 360};
// Spans y 140 to 580, which covers the name, music and sound rows and stops just above the deal
// speed switch, whose top is at 128.
inline constexpr platform::Vec2 entrySize{880, 440};
inline constexpr platform::Vec2 entryCaption{0, 140};
inline constexpr platform::Vec2 entryCaptionSize{760, 70};
inline constexpr platform::Vec2 field{0, 20};
inline constexpr platform::Vec2 fieldSize{760, 110};
// Like entryCaption and field, measured from the centre of the entry box: its lower edge at -180
// lies inside the box's -220.
inline constexpr platform::Vec2 saveButton{0, -130};
inline constexpr platform::Vec2 saveButtonSize{280, 100};
}  // namespace settings

namespace help {
inline constexpr platform::Vec2 panelSize{980, 1560};
inline constexpr platform::Vec2 title{0, 700};
inline constexpr platform::Vec2 titleSize{700, 100};
inline constexpr platform::Vec2 page{0, 40};
inline constexpr platform::Vec2 pageSize{900, 1160};
inline constexpr platform::Vec2 heading{0, 520};  // in the page's frame
inline constexpr platform::Vec2 headingSize{860, 90};
// In the page's frame, like the heading. The page sits 40 above the panel's centre, so this is y
// 90 on the panel.
inline constexpr platform::Vec2 body{0, 50};
inline constexpr platform::Vec2 bodySize{860, 880};
// The page ends at y 40 - 580 = -540 and the dots begin at -580, so a taller page soon runs into
// them. Dots 40 wide at a step of 70 stand 30 apart.
inline constexpr float dotsY = -600, dotStep = 70;
inline constexpr platform::Vec2 dotSize{40, 40};
inline constexpr float arrowX = 340;
inline constexpr platform::Vec2 arrowSize{160, 100};
inline constexpr platform::Vec2 closeButton{0, -710};
inline constexpr platform::Vec2 closeButtonSize{360, 110};
}  // namespace help

namespace dailyOffer {
// This group has no panel, title or close button of its own. Its pieces fit the usual panel,
// between the title's lower edge at 295 and the close button's top at -300.
inline constexpr platform::Vec2 heading{0, 200};
inline constexpr platform::Vec2 headingSize{800, 100};
inline constexpr platform::Vec2 coin{0, 50};
inline constexpr platform::Vec2 coinSize{150, 150};
inline constexpr platform::Vec2 waiting{0, -90};
inline constexpr platform::Vec2 waitingSize{820, 110};
inline constexpr platform::Vec2 action{0, -200};  // watch and collect, one at a time
inline constexpr platform::Vec2 actionSize{480, 130};
inline constexpr platform::Vec2 alertSize{760, 110};  // slides up from the panel's centre
inline constexpr platform::Vec2 tokenSize{70, 70};
inline constexpr int coinTokens = 8;
inline constexpr float tokenTravel = 0.8f;
}  // namespace dailyOffer

namespace shop {
inline constexpr platform::Vec2 panelSize{900, 1000};
inline constexpr platform::Vec2 title{0, 400};
inline constexpr platform::Vec2 playerPanel{0, 170};
inline constexpr platform::Vec2 playerPanelSize{780, 260};
// From here to coins the places are in the player panel's frame, x -390 to 390 and y -130 to 130.
// On the popup the name is therefore at y 170 + 60 = 230.
inline constexpr platform::Vec2 name{-60, 60}, nameSize{560, 70};
inline constexpr platform::Vec2 levelBadge{-300, -40}, levelBadgeSize{100, 100};
inline constexpr platform::Vec2 coinIcon{40, -40}, coinIconSize{70, 70};
inline constexpr platform::Vec2 coins{220, -40}, coinsSize{260, 70};
inline constexpr platform::Vec2 freeCoins{0, -120};
inline constexpr platform::Vec2 freeCoinsSize{560, 140};
inline constexpr platform::Vec2 closeButton{0, -400};
}  // namespace shop

namespace social {
inline constexpr platform::Vec2 panelSize{900, 1300};
inline constexpr platform::Vec2 title{0, 540};
// Buttons 120 high at a step of 150 leave gaps of 30. A sixth row would be centred at 370 - 750 =
// -380.
inline constexpr float firstRowY = 370, rowStep = 150;
inline constexpr platform::Vec2 rowButtonSize{600, 120};
inline constexpr platform::Vec2 closeButton{0, -560};
}  // namespace social

namespace history {
inline constexpr platform::Vec2 panelSize{960, 1480};
inline constexpr platform::Vec2 title{0, 650};
inline constexpr platform::Vec2 titleSize{600, 90};
inline constexpr platform::Vec2 chart{40, 330};  // the plot; its range labels sit to its left
inline constexpr platform::Vec2 chartSize{760, 440};
inline constexpr float chartRightMargin = 40;  // room after the last step
// Reaches 100 past the plot on the left but only 20 on the right: the plot spans x -340 to 420,
// the backing -440 to 440. The extra room on the left takes in the start of the range labels at
// -430.
inline constexpr platform::Vec2 chartBack{0, 330}, chartBackSize{880, 500};
inline constexpr platform::Vec2 rangeLabelSize{140, 50};
inline constexpr float rangeLabelX = -430;  // left edge of the range labels
inline constexpr platform::Vec2 caption{0, 590};  // under the title: what the chart shows
inline constexpr platform::Vec2 captionSize{760, 50};
inline constexpr float firstRowY = 0, rowStep = 86;
// A row's caption and value boxes overlap, on the left between x -200 and -90. They are aligned to
// opposite ends, so the two texts together must fit the 390 from -430 to -40, or on the right the
// 430 from 20 to 450.
inline constexpr float leftCaptionX = -260, leftValueX = -120, rightCaptionX = 190, rightValueX = 370;
inline constexpr platform::Vec2 cellCaptionSize{340, 64}, cellValueSize{160, 64};
inline constexpr platform::Vec2 closeButton{0, -640};
inline constexpr platform::Vec2 closeButtonSize{360, 110};
inline constexpr float lineWidth = 5;
}  // namespace history

namespace small {  // the exit, update and no-internet popups
inline constexpr platform::Vec2 panelSize{860, 640};
inline constexpr platform::Vec2 title{0, 220};
inline constexpr platform::Vec2 titleSize{760, 90};
inline constexpr platform::Vec2 message{0, 50};
inline constexpr platform::Vec2 messageSize{740, 160};
inline constexpr platform::Vec2 buttonSize{300, 110};
inline constexpr float buttonY = -190;
// At 300 wide the pair spans x -330 to -30 and 30 to 330, 60 apart and 100 clear of the panel's
// edges.
inline constexpr float leftX = -180, rightX = 180;  // two buttons side by side; one sits at x 0
}  // namespace small

namespace levelUp {
inline constexpr platform::Vec2 panelSize{900, 1060};
inline constexpr platform::Vec2 title{0, 440};
inline constexpr platform::Vec2 titleSize{760, 100};
inline constexpr platform::Vec2 badgeSize{220, 220};
inline constexpr float badgeY = 240;
// Far enough for the badge to clear the panel: at 600 its near edge is at 490, past the panel's
// edge at 450. A wider panel or badge needs a larger distance, at least half of each added
// together.
inline constexpr float badgeOutX = 600, badgeInX = -600;  // leaves to the right, comes in from the left
inline constexpr float badgeSlideSeconds = 0.5f;
inline constexpr platform::Vec2 caption{0, 85};
inline constexpr platform::Vec2 captionSize{760, 60};
inline constexpr platform::Vec2 bar{0, 20};
inline constexpr platform::Vec2 barSize{620, 36};
inline constexpr platform::Vec2 coinReward{-170, -100}, xpReward{170, -100};
inline constexpr platform::Vec2 rewardSize{280, 110};
// Icon and text are placed in the frame of a reward box, 280 wide. The icon ends at x -30, exactly
// where the text's box begins.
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
// Rows land at y 300, 0 and -300 with gaps of 30. The third ends at -435, 40 above the continue
// button, so a fourth would not fit in this panel.
inline constexpr float firstRowY = 300, rowStep = 300;
inline constexpr platform::Vec2 rowSize{880, 270};
// This and the places down to collectButton are in a row's frame, x -440 to 440. The left block
// ends at x 160 and the collect button starts at 200.
inline constexpr platform::Vec2 description{-130, 70}, descriptionSize{580, 70};
inline constexpr platform::Vec2 bar{-130, -10}, barSize{580, 34};
inline constexpr platform::Vec2 progress{-130, -70}, progressSize{580, 50};
inline constexpr platform::Vec2 reward{310, 70}, rewardSize{200, 60};
inline constexpr platform::Vec2 collectButton{310, -40};
inline constexpr platform::Vec2 collectButtonSize{220, 100};
// A coin badge waits on its row's reward and flies up to the home panel's coins.
inline constexpr platform::Vec3 badgeHome{310, 70, 0};
inline constexpr platform::Vec2 badgeSize{90, 90};
// These match the coin icon in HudPanelContent.cpp: x 220, and y 840 for the home panel plus 35
// for the icon. Nothing ties them together in code, so moving the panel or its icon means changing
// them here too.
inline constexpr float badgeToX = 220, hudCoinsY = 875;  // the home panel's coin icon, on the canvas
inline constexpr float badgeFlightSeconds = 0.8f;
inline constexpr platform::Vec2 continueButton{0, -530};
inline constexpr platform::Vec2 continueButtonSize{360, 110};
}  // namespace missions

}  // namespace cardova::content::layout::popups
