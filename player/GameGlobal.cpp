/*
 * Holds the player record's static values, the keys they are saved under and the level arithmetic.
 * Awake claims the single instance, keeps its object across scene loads and has the saved record
 * repaired; OnDestroy gives the instance up. resetStatics repeats the starting values from the
 * definitions, so a changed default has to be changed in both places.
 */
#include "player/GameGlobal.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "player/SavedRecordRepair.h"

namespace cardova {

namespace {
// The index is the level: entry 1 is 50 and entry 30 is 10000. A list that is too short would
// still compile, with the missing entries at 0.
constexpr std::array<int, GameGlobal::levelCount> kLevelTable{
    0,    50,   100,  150,  200,  250,  300,  400,  500,  600,  700,  800,  900,  1000, 1200, 1400,
    1500, 1800, 2000, 2200, 2400, 2800, 3000, 3500, 4000, 5000, 6000, 7000, 8000, 9000, 10000};
}

platform::Ref<GameGlobal> GameGlobal::instance;
std::string GameGlobal::playerName;
int GameGlobal::playerCoins = 0;
int GameGlobal::userCoinsINIT = 2000;
int GameGlobal::playerLevel = 1;
int GameGlobal::xpGivenOnWin = 10;
int GameGlobal::xpGivenOnBlackJack = 20;
int GameGlobal::XpGivenToUserOnLevelUp = 30;
// A writable copy; kLevelTable stays as the source that resetStatics copies back.
std::array<int, GameGlobal::levelCount> GameGlobal::levelXPRequiredValue = kLevelTable;
int GameGlobal::playerCurrentXPValue = 0;

const std::string GameGlobal::PLAYERXP = "PLAYERXP";
const std::string GameGlobal::PLAYERNAME = "PLAYERNAME";
const std::string GameGlobal::PLAYERCOIN = "PLAYERCOIN";
const std::string GameGlobal::PLAYERLEVEL = "PLAYERLEVEL";
const std::string GameGlobal::MUSIC = "MUSIC";
const std::string GameGlobal::SFX = "SFX";
const std::string GameGlobal::TOTALMATCHESPLAYED = "MATCHESPLAYED";
const std::string GameGlobal::MATCHESWON = "MATCHESWON";
const std::string GameGlobal::MATCHESPUSH = "MATCHESPUSH";
// The text is the key in players' saved data, so changing its spelling would lose the counts
// stored under it.
const std::string GameGlobal::MATCHESBLACKJACK = "MATCHESBALCKJACK";
const std::string GameGlobal::MISSION_1 = "MISSION_1";
const std::string GameGlobal::MISSION_2 = "MISSION_2";
const std::string GameGlobal::MISSION_3 = "MISSION_3";
const std::string GameGlobal::MISSION_REQRD_1 = "MISSION_REQRD_1";
const std::string GameGlobal::MISSION_REQRD_2 = "MISSION_REQRD_2";
const std::string GameGlobal::MISSION_REQRD_3 = "MISSION_REQRD_3";

int GameGlobal::mission_1 = 0;
int GameGlobal::mission_2 = 0;
int GameGlobal::mission_3 = 0;
int GameGlobal::mission_Reqrd_1 = 10;
int GameGlobal::mission_Reqrd_2 = 20;
int GameGlobal::mission_Reqrd_3 = 20;
int GameGlobal::matchesPlayed = 0;
int GameGlobal::matchesWon = 0;
int GameGlobal::matechesPush = 0;
int GameGlobal::matchesBlackjack = 0;
double GameGlobal::winPercentages = 0.0;
const platform::Color GameGlobal::voilet{200, 200, 200, 128};

int GameGlobal::requiredXP(int level) {
    // Level 30 is the top: its requirement stands for anything above it, and a
    // stored level below 1 reads as level 1.
    const int index = std::clamp(level, 1, maxLevel);
    // With the starting table, level 45 reads entry 30 and gives 10000, while level 0 reads entry
    // 1 and gives 50.
    return levelXPRequiredValue[static_cast<std::size_t>(index)];
}

int GameGlobal::levelAfter(int level) {
    // 998 gives 999; 999 and anything above it give 999 and a log line.
    if (level < topLevel) return level + 1;
    platform::Log::error("Zarvik ", PLAYERLEVEL, " ", level, " is the top level; it stays ", topLevel);
    return topLevel;
}

double GameGlobal::winPercentage(int won, int played) {
    if (played == 0) return 0.0;
    // The division drops the fraction before the cast: 1 win in 3 gives 100 / 3 = 33.0. In plain
    // int, won * 100 would overflow above 21474836 wins.
    return static_cast<double>((static_cast<long long>(won) * 100) / played);
}

void GameGlobal::resetStatics() {
    playerName.clear();
    playerCoins = 0;
    userCoinsINIT = 2000;
    playerLevel = 1;
    xpGivenOnWin = 10;
    xpGivenOnBlackJack = 20;
    XpGivenToUserOnLevelUp = 30;
    levelXPRequiredValue = kLevelTable;
    playerCurrentXPValue = 0;
    mission_1 = mission_2 = mission_3 = 0;
    mission_Reqrd_1 = 10;
    mission_Reqrd_2 = 20;
    mission_Reqrd_3 = 20;
    matchesPlayed = matchesWon = matechesPush = matchesBlackjack = 0;
    winPercentages = 0.0;
    platform::Input::reset();
}

void GameGlobal::Awake() {
    // When the claim fails nothing below runs, so the repair is left to the instance that holds
    // it.
    if (!platform::takeInstance(instance, *this)) return;
    gameObject().markDontDestroyOnLoad();
    // The record is loaded piece by piece where it is shown; what every piece
    // may trust is settled here, once, before any of them runs.
    for (const SavedRepair& r : repairSavedRecord(platform::Engine::get().prefs()))
        platform::Log::error("Zarvik saved ", r.key, " ", r.rejected, " ", r.why, "; it is now ", r.now);
}

void GameGlobal::OnDestroy() {
    platform::dropInstance(instance, *this);
}

}  // namespace cardova
