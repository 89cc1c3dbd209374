#include "player/UserStatsManager.h"

#include <algorithm>

#include "effects/CoinLabel.h"
#include "effects/ProgressBarNewScript.h"
#include "platform/GameObject.h"
#include "platform/Utf8.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/NumberText.h"
#include "player/GameGlobal.h"
#include "player/RewardCollection.h"
#include "screens/SubScreenPopup.h"

namespace cardova {

namespace PP = platform::PlayerPrefs;

namespace {
// Coins at or below this are refilled at start.
constexpr int kRefillAtOrBelow = 19;
}

void UserStatsManager::showSavedCoins() {
    if (CoinLabel* label = coinLabelOf(playerCoins)) {
        label->settle();
    } else if (auto* l = playerCoins.get(); l && PP::HasKey(GameGlobal::PLAYERCOIN)) {
        setNumber(*l, PP::GetInt(GameGlobal::PLAYERCOIN));
    }
}

void UserStatsManager::showLevel(int value) {
    if (auto* l = playerLevel.get()) setNumber(*l, value);
}

ProgressBarNewScript* UserStatsManager::progressBar() const { return barAnimator(playerXPProgress); }

void UserStatsManager::OnEnable() {
    // The frame the panel is shown is drawn before Start runs: it shows what
    // is saved already (Start creates what is missing). The coins' label
    // shows the saved balance by itself.
    if (auto* l = playerName.get(); l && l->text.empty() && PP::HasKey(GameGlobal::PLAYERNAME))
        l->text = platform::utf8::valid(PP::GetString(GameGlobal::PLAYERNAME));
    if (!PP::HasKey(GameGlobal::PLAYERLEVEL)) return;
    const int saved = PP::GetInt(GameGlobal::PLAYERLEVEL);
    showLevel(saved);
    if (auto* bar = playerXPProgress.get(); bar && PP::HasKey(GameGlobal::PLAYERXP) && saved >= 1)
        bar->setFillAmount(std::min(1.0f, static_cast<float>(PP::GetInt(GameGlobal::PLAYERXP)) /
                                              static_cast<float>(GameGlobal::requiredXP(saved))));
}

void UserStatsManager::Start() {
    // Name.
    if (PP::HasKey(GameGlobal::PLAYERNAME)) {
        player_Name = PP::GetString(GameGlobal::PLAYERNAME);
    } else {
        player_Name = GameGlobal::guestName;
        PP::SetString(GameGlobal::PLAYERNAME, player_Name);
    }
    // Shown with replacement marks for bytes that are not UTF-8; the stored name stays as it is.
    if (auto* l = playerName.get()) l->text = platform::utf8::valid(player_Name);

    // Coins, with the refill of a balance that can no longer cover a bet.
    if (!PP::HasKey(GameGlobal::PLAYERCOIN) || PP::GetInt(GameGlobal::PLAYERCOIN) <= kRefillAtOrBelow) {
        PP::SetInt(GameGlobal::PLAYERCOIN, GameGlobal::userCoinsINIT);
    }
    showSavedCoins();

    // Level.
    if (PP::HasKey(GameGlobal::PLAYERLEVEL)) {
        level = PP::GetInt(GameGlobal::PLAYERLEVEL);  // in range since the record's load
    } else {
        level = 1;
        PP::SetInt(GameGlobal::PLAYERLEVEL, level);
    }
    GameGlobal::playerLevel = level;
    showLevel(level);

    // Experience, with the level-up of a stored experience that already meets the requirement.
    auto* bar = playerXPProgress.get();
    if (!PP::HasKey(GameGlobal::PLAYERXP)) {
        GameGlobal::playerCurrentXPValue = 0;
        PP::SetInt(GameGlobal::PLAYERXP, 0);
        if (bar) bar->setFillAmount(0.0f);
        return;
    }
    GameGlobal::playerCurrentXPValue = PP::GetInt(GameGlobal::PLAYERXP);
    const float ratio = static_cast<float>(GameGlobal::playerCurrentXPValue) /
                        static_cast<float>(GameGlobal::requiredXP(GameGlobal::playerLevel));
    if (bar) bar->setFillAmount(ratio);
    // At the top level a full bar stays full: there is no level to rise to.
    if (ratio < 1.0f || GameGlobal::playerLevel >= GameGlobal::topLevel) return;

    GameGlobal::playerLevel = GameGlobal::levelAfter(GameGlobal::playerLevel);
    level = GameGlobal::playerLevel;
    PP::SetInt(GameGlobal::PLAYERLEVEL, GameGlobal::playerLevel);
    showLevel(GameGlobal::playerLevel);
    for (auto panel : {&SubScreenPopup::homeHUD, &SubScreenPopup::gamePlayHUD})
        if (UserStatsManager* other = SubScreenPopup::Part(panel, "")) other->showLevel(GameGlobal::playerLevel);
    GameGlobal::playerCurrentXPValue = 0;
    PP::SetInt(GameGlobal::PLAYERXP, 0);
    if (bar) bar->setFillAmount(0.0f);
}

}  // namespace cardova
