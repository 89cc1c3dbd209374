#include "player/LevelUpScript.h"

#include "platform/Tween.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/NumberText.h"
#include "player/GameGlobal.h"
#include "player/UserStatsManager.h"
#include "screens/PlayerProfile.h"
#include "screens/SubScreenPopup.h"

namespace cardova {

namespace PP = platform::PlayerPrefs;

void LevelUpScript::OpenScreen() {
    ++opens_;
    gameObject().SetActive(true);
    if (auto* panel = tweenParent.get()) platform::tween::scale(*panel, platform::Vec3::one(), 0.5f);
    UserLevelUp();
}

void LevelUpScript::UserLevelUp() {
    GameGlobal::playerLevel = GameGlobal::levelAfter(GameGlobal::playerLevel);
    PP::SetInt(GameGlobal::PLAYERLEVEL, GameGlobal::playerLevel);
    GameGlobal::playerCurrentXPValue = 0;
    PP::SetInt(GameGlobal::PLAYERXP, 0);
    StartCoroutine(updateUserXP());
}

platform::Routine LevelUpScript::updateUserXP() {
    co_await platform::WaitForSeconds{0.6f};
    SubScreenPopup* hub = SubScreenPopup::Instance().get();
    if (!hub) co_return;
    const float ratio = static_cast<float>(GameGlobal::playerCurrentXPValue) /
                        static_cast<float>(GameGlobal::requiredXP(GameGlobal::playerLevel));
    for (UserStatsManager* panel : {hub->gamePlayHUD.get(), hub->homeHUD.get()}) {
        if (!panel) continue;
        if (auto* bar = panel->playerXPProgress.get()) bar->setFillAmount(ratio);
        panel->showLevel(GameGlobal::playerLevel);
    }
    if (auto* profile = hub->playerProfile.get()) {
        if (auto* label = profile->playerLevel.get()) setNumber(*label, GameGlobal::playerLevel);
    }
}

}  // namespace cardova
