#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/PopupPanel.h"

namespace cardova {

class CollectionEffectMaker;

// The level-up popup. Opening it performs the level-up (level + 1, experience
// back to 0, both stored) and swaps the level badge from the level just
// completed to the new one; the collect button pays the reward once: 200
// coins and XpGivenToUserOnLevelUp experience.
class LevelUpScript : public platform::Component {
public:
    static constexpr int coinReward = 200;
    // The level whose reward waits for COLLECT or CLOSE, saved with the
    // level-up itself so a kill in between loses nothing; 0 or absent: none.
    static const std::string PENDINGREWARD;

    platform::Ref<platform::GameObject> tweenParent;
    platform::Ref<platform::GameObject> levelTween;
    platform::Ref<platform::GameObject> coinRewardTween, xpRewardTween;
    platform::Ref<platform::Text> xpTextTween, coinTextTween;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> coinRewardText, xpRewardText;
    platform::Ref<platform::Image> progressbar;  // its object also carries a ProgressBarNewScript
    platform::Ref<platform::Button> collectButton;
    platform::Ref<platform::Text> buttonText;
    platform::Ref<CollectionEffectMaker> coinEffectMaker, xpEffectMaker;
    float nextFillAmount = 0.0f;
    int start = 0;
    int final = 0;

    // Where the badge leaves to, where the new one comes in from and rests (the scene's layout).
    struct BadgeSlide {
        float outX = 0;
        platform::Vec3 inFrom;
        float restX = 0;
        float seconds = 0;
    } badgeSlide;

    // The level-up (saved at once), then the popup that shows it.
    void OpenScreen();
    void reachNextLevel();
    void showLevelUp();
    // Opens the popup again, with no new level-up, for a reward left pending
    // by an earlier run; does nothing when none is.
    void offerPendingReward();
    void closeScreen();
    // Hidden before its badge swap is done, the panels and the profile still
    // come to show the new level and its experience.
    void OnDisable() override;
    void onCollectButtonClick();
    // The level-up's badge swap, once the popup is open.
    void UserLevelUp();
    void updateUserCurrentCoin();
    void updateuserCurrentXP();

    int openCount() const { return opens_; }

private:
    platform::Routine updateUserXP();
    platform::Routine rewardAnimation();
    platform::Routine PlayScaleAnimationOnCollection(int from, int to);
    // The saved level and experience on both panels and the profile.
    void showLevelOnPanels();

    PopupPanel panel{popups::levelUp};
    int opens_ = 0;
};

}  // namespace cardova
