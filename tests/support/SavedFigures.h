/*
 * Compares the coins, level and experience on screen with the stored values and describes each
 * mismatch in a line of text. disagreements() reads the store once, checks the figures on view
 * against it, then adds coin tokens that are still active; an empty result means all of it agrees.
 * Nothing here runs a frame, so a test must let running effects finish first or their tokens are
 * reported.
 */
#pragma once
// What a player sees of the saved record, checked against the store.
#include <cmath>
#include <string>
#include <vector>

#include "effects/CollectionEffectProjectile.h"
#include "player/GameGlobal.h"
#include "player/LevelUpScript.h"
#include "player/MissionsScreen.h"
#include "player/UserStatsManager.h"
#include "screens/PlayerProfile.h"
#include "support/GameRun.h"

namespace cardova::testing {

// What a player sees that must agree with the store, and what may not linger.
inline std::vector<std::string> disagreements(GameRun& run) {
    std::vector<std::string> out;
    const int coins = run.stored(GameGlobal::PLAYERCOIN);
    const int level = run.stored(GameGlobal::PLAYERLEVEL);
    // Both sides are cast before dividing, as integer division would give 0 for any unfinished
    // level: 50 of 200 must come out as 0.25.
    const float xp = static_cast<float>(run.stored(GameGlobal::PLAYERXP)) /
                     static_cast<float>(GameGlobal::requiredXP(level));
    const auto shown = [](const platform::Ref<platform::Text>& t) { return t && t->gameObject().activeInHierarchy(); };
    // Compares text, not numbers: a label reading "1,000" disagrees with a saved 1000.
    const auto expect = [&out](const std::string& what, const std::string& seen, int want) {
        if (seen != std::to_string(want)) out.push_back(what + " shows " + seen + ", saved " + std::to_string(want));
    };
    platform::Engine& e = run.engine();
    for (UserStatsManager* panel : run.all<UserStatsManager>()) {
        const std::string name = panel->gameObject().parent() ? panel->gameObject().parent()->name() : "panel";
        if (shown(panel->playerCoins)) expect(name + " coins", panel->playerCoins->text, coins);
        if (shown(panel->playerLevel)) expect(name + " level", panel->playerLevel->text, level);
        const platform::Image* bar = panel->playerXPProgress.get();
        // The bar may be off by up to 0.06. With 0.25 saved, 0.30 passes and 0.32 is reported.
        if (bar && bar->gameObject().activeInHierarchy() && std::fabs(bar->fillAmount() - xp) > 0.06f)
            out.push_back(name + " experience bar at " + std::to_string(bar->fillAmount()) + ", saved " +
                          std::to_string(xp));
    }
    if (PlayerProfile* p = e.findObjectOfType<PlayerProfile>(true)) {
        if (shown(p->playerCoins)) expect("profile coins", p->playerCoins->text, coins);
        if (shown(p->playerLevel)) expect("profile level", p->playerLevel->text, level);
    }
    if (LevelUpScript* l = e.findObjectOfType<LevelUpScript>(true); l && shown(l->levelText))
        expect("level-up badge", l->levelText->text, level);
    for (CollectionEffectProjectile* token : run.all<CollectionEffectProjectile>())
        if (token->gameObject().activeInHierarchy()) out.push_back("a token is left: " + token->gameObject().name());
    // Uses activeSelf, unlike the projectiles above, so a token left switched on is found even
    // while the missions screen is closed.
    if (MissionsScreen* m = e.findObjectOfType<MissionsScreen>(true))
        for (const auto& badge : m->coinRewardAnim)
            if (badge && badge->activeSelf()) out.push_back("a mission's coin token is left: " + badge->name());
    return out;
}


// The coin label of the HUD panel on view, or "" with none.
inline std::string coinsOnView(GameRun& run) {
    // With several panels on view, the first in the scene's tree order decides.
    for (UserStatsManager* panel : run.all<UserStatsManager>())
        if (panel->playerCoins && panel->playerCoins->gameObject().activeInHierarchy()) return panel->playerCoins->text;
    return "";
}

}  // namespace cardova::testing
