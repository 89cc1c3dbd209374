#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace cardova {

class ProgressBarNewScript;

// A HUD panel: name, level, coins and the experience bar. There are two, one
// on the home screen and one at the table. When a panel first runs it loads
// (and on a fresh install creates) the name, coin, level and experience keys.
class UserStatsManager : public platform::Component {
public:
    platform::Ref<platform::Text> playerName;
    platform::Ref<platform::Text> playerLevel;
    platform::Ref<platform::Text> playerCoins;
    std::string player_Name;
    int level = 0;
    int currentBet = 0;
    // The bar's object also carries its ProgressBarNewScript.
    platform::Ref<platform::Image> playerXPProgress;

    void Start() override;
    // Shows the saved name, level and experience the moment the panel is
    // shown, so the frame before Start runs never reads blank or level 1.
    void OnEnable() override;

    // The coin label shows the saved balance, unless a count-up holds it.
    // The panel keeps no balance of its own: the saved one is the only one.
    void showSavedCoins();
    void showLevel(int value);
    // The animator beside playerXPProgress, or nullptr.
    ProgressBarNewScript* progressBar() const;
};

}  // namespace cardova
