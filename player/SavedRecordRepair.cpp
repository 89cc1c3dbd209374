/*
 * Checks the saved player record key by key and overwrites values the game could not work with. A
 * table of rules drives one loop that tests the stored type first and the range second, and two
 * upper limits are read from the store while the loop runs. The player's name is text, so it is
 * handled apart at the end. Each change is written at once and also noted in the returned list.
 */
#include "player/SavedRecordRepair.h"

#include <climits>

#include "player/GameGlobal.h"

namespace cardova {

using Kind = platform::PreferenceStore::Kind;

namespace {

// The key is held by reference, not copied, because the loop recognises special rules by the
// address of their key.
struct IntRule {
    const std::string& key;
    int lowest, highest;
    int below;     // what a value under `lowest` becomes
    int notANumber;  // what a key holding text becomes
};

}  // namespace

std::vector<SavedRepair> repairSavedRecord(platform::PreferenceStore& store) {
    std::vector<SavedRepair> repairs;
    // Takes `rejected` as text since the old value may have been a string or a number.
    auto replace = [&](const std::string& key, std::string rejected, int now, const char* why) {
        store.setInt(key, now);
        repairs.push_back({key, std::move(rejected), std::to_string(now), why});
    };
    // In this order: the experience's range needs the level, the wins need the hands.
    const IntRule rules[] = {
        {GameGlobal::PLAYERCOIN, 0, INT_MAX, 0, GameGlobal::userCoinsINIT},
        {GameGlobal::PLAYERLEVEL, 1, GameGlobal::topLevel, 1, 1},
        {GameGlobal::PLAYERXP, 0, INT_MAX, 0, 0},
        {GameGlobal::TOTALMATCHESPLAYED, 0, INT_MAX, 0, 0},
        {GameGlobal::MATCHESWON, 0, INT_MAX, 0, 0},
        {GameGlobal::MATCHESPUSH, 0, INT_MAX, 0, 0},
        {GameGlobal::MATCHESBLACKJACK, 0, INT_MAX, 0, 0},
        {GameGlobal::MISSION_1, 0, INT_MAX, 0, 0},
        {GameGlobal::MISSION_2, 0, INT_MAX, 0, 0},
        {GameGlobal::MISSION_3, 0, INT_MAX, 0, 0},
        {GameGlobal::MISSION_REQRD_1, 1, INT_MAX, GameGlobal::mission_Reqrd_1, GameGlobal::mission_Reqrd_1},
        {GameGlobal::MISSION_REQRD_2, 1, INT_MAX, GameGlobal::mission_Reqrd_2, GameGlobal::mission_Reqrd_2},
        {GameGlobal::MISSION_REQRD_3, 1, INT_MAX, GameGlobal::mission_Reqrd_3, GameGlobal::mission_Reqrd_3},
    };
    for (const IntRule& r : rules) {
        const Kind kind = store.kindOf(r.key);
        // An absent key is no error: UserStatsManager::Start creates the name, coins, level and
        // experience itself.
        if (kind == Kind::Absent) continue;
        if (kind == Kind::String) {
            replace(r.key, "'" + store.getString(r.key) + "'", r.notANumber, "is text, not a number");
            continue;
        }
        int highest = r.highest;
        // An experience equal to the requirement is kept, and UserStatsManager::Start turns it
        // into a level-up below the top level.
        if (&r.key == &GameGlobal::PLAYERXP) highest = GameGlobal::requiredXP(store.getInt(GameGlobal::PLAYERLEVEL, 1));
        // Reads the hands as already repaired: with 10 hands, 12 wins become 10; with hands of -4,
        // set to 0 just before, 3 wins become 0.
        if (&r.key == &GameGlobal::MATCHESWON) highest = store.getInt(GameGlobal::TOTALMATCHESPLAYED);
        const int v = store.getInt(r.key);
        if (v < r.lowest) replace(r.key, std::to_string(v), r.below, "is below its range");
        if (v > highest) replace(r.key, std::to_string(v), highest, "is above its range");
    }
    if (store.kindOf(GameGlobal::PLAYERNAME) == Kind::Int) {
        const std::string rejected = std::to_string(store.getInt(GameGlobal::PLAYERNAME));
        store.setString(GameGlobal::PLAYERNAME, GameGlobal::guestName);
        repairs.push_back({GameGlobal::PLAYERNAME, rejected, GameGlobal::guestName, "is a number, not a name"});
    }
    return repairs;
}

}  // namespace cardova
