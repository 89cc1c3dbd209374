#include "player/LevelUpScript.h"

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
    panel.open(*this, tweenParent.get());
    UserLevelUp();
}

void LevelUpScript::closeScreen() { panel.close(*this, tweenParent.get()); }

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
