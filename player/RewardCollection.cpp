/*
 * Helpers shared by the level-up popup and the missions screen for collect buttons, progress bars
 * and the coin count-up, each tolerating absent scene objects.
 */
#include "player/RewardCollection.h"

#include "effects/ProgressBarNewScript.h"
#include "platform/GameObject.h"
#include "player/GameGlobal.h"
#include "player/UserStatsManager.h"
#include "screens/SubScreenPopup.h"

namespace cardova {

// Colour and clickability change together, yet either object may be missing. LevelUpScript also
// reads interactable as its guard against paying twice.
void setCollectable(const platform::Ref<platform::Button>& button, const platform::Ref<platform::Text>& text, bool on) {
    static const platform::Color kWhite{255, 255, 255, 255};
    if (auto* t = text.get()) t->color = on ? kWhite : GameGlobal::voilet;
    if (auto* b = button.get()) b->interactable = on;
}

ProgressBarNewScript* barAnimator(const platform::Ref<platform::Image>& bar) {
    platform::Image* img = bar.get();
    return img ? img->gameObject().get<ProgressBarNewScript>() : nullptr;
}

// The start value must be set before the animation to the target begins. From 1 to 0 drains the
// bar; 0 to 0 just empties it. Without an animator nothing changes.
void restartBar(const platform::Ref<platform::Image>& bar, float from, float to) {
    ProgressBarNewScript* animator = barAnimator(bar);
    if (!animator) return;
    if (auto* fg = animator->ForgroundImage.get()) fg->setFillAmount(from);
    animator->updateFillAmount(to);
}

// Callers may add steps to the result, as MissionsScreen does with afterWait. Without a home panel
// the label keeps its default.
CountUpSteps homeCoinCountUp(float extraWait) {
    CountUpSteps steps;
    if (UserStatsManager* home = SubScreenPopup::Part(&SubScreenPopup::homeHUD, "no home panel to count the reward on"))
        steps.label = home->playerCoins;
    steps.extraWait = extraWait;
    steps.fallingSound = false;
    return steps;
}

}  // namespace cardova
