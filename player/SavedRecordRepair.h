#pragma once
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace cardova {

// One saved value of the player record that was turned down on load.
struct SavedRepair {
    std::string key;
    std::string rejected;  // as it was saved
    std::string now;       // what the store holds instead
    const char* why;
};

// Puts every saved value of the player record back in its sound range: level
// 1 to GameGlobal::topLevel, counters and coins 0 and up, wins no more than
// hands, experience within the level's need, mission goals 1 and up, each key
// of its own type. Sound values are left as they are. Returns what it changed.
std::vector<SavedRepair> repairSavedRecord(platform::PreferenceStore& store);

}  // namespace cardova
