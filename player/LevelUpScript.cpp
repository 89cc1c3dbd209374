#include "player/LevelUpScript.h"

#include "platform/prefs/PreferenceStore.h"
#include "player/GameGlobal.h"

namespace cardova {

namespace PP = platform::PlayerPrefs;

void LevelUpScript::OpenScreen() {
    ++opens_;
    GameGlobal::playerLevel += 1;
    PP::SetInt(GameGlobal::PLAYERLEVEL, GameGlobal::playerLevel);
    GameGlobal::playerCurrentXPValue = 0;
    PP::SetInt(GameGlobal::PLAYERXP, 0);
    gameObject().SetActive(true);
}

}  // namespace cardova
