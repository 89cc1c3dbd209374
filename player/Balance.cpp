/*
 * Reads the coin count from the saved preferences, not from GameGlobal's copy in memory.
 */
#include "player/Balance.h"

#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "player/GameGlobal.h"

namespace cardova::Balance {

std::optional<int> saved() {
    if (!platform::Engine::exists() || !platform::PlayerPrefs::HasKey(GameGlobal::PLAYERCOIN)) return std::nullopt;
    return platform::PlayerPrefs::GetInt(GameGlobal::PLAYERCOIN);
}

// With nothing saved the balance counts as 0.
bool covers(long long amount) { return saved().value_or(0) >= amount; }

}  // namespace cardova::Balance
