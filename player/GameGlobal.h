#pragma once
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

namespace cardova {

// The player record: saved-key names, economy constants and in-memory copies
// of the stored values. Everything is static; the component only claims the
// single live instance.
class GameGlobal : public platform::Component {
public:
    static constexpr int levelCount = 31;
    static constexpr int maxLevel = levelCount - 1;
    // The last level play can reach: above the table every level needs 10000
    // experience, so this is hundreds of thousands of hands away. A saved
    // level above it is damage, and a level-up at it keeps it.
    static constexpr int topLevel = 999;
    static constexpr const char* guestName = "Guest_User";

    static platform::Ref<GameGlobal> instance;
    static std::string playerName;
    static int playerCoins;
    static int userCoinsINIT;
    static int playerLevel;
    static int xpGivenOnWin;
    static int xpGivenOnBlackJack;
    static int XpGivenToUserOnLevelUp;
    static std::array<int, levelCount> levelXPRequiredValue;
    static int playerCurrentXPValue;

    static const std::string PLAYERXP;
    static const std::string PLAYERNAME;
    static const std::string PLAYERCOIN;
    static const std::string PLAYERLEVEL;
    static const std::string MUSIC;
    static const std::string SFX;
    static const std::string TOTALMATCHESPLAYED;
    static const std::string MATCHESWON;
    static const std::string MATCHESPUSH;
    static const std::string MATCHESBLACKJACK;
    static const std::string MISSION_1, MISSION_2, MISSION_3;
    static const std::string MISSION_REQRD_1, MISSION_REQRD_2, MISSION_REQRD_3;

    static int mission_1, mission_2, mission_3;
    static int mission_Reqrd_1, mission_Reqrd_2, mission_Reqrd_3;
    static int matchesPlayed;
    static int matchesWon;
    static int matechesPush;
    static int matchesBlackjack;
    static double winPercentages;
    static const platform::Color voilet;

    // Experience needed to leave `level`. The table stops at 30: higher levels
    // (or a damaged stored level) use the nearest entry, never past the end.
    static int requiredXP(int level);
    // The level after a level-up from `level`, kept at topLevel (logged).
    static int levelAfter(int level);
    // (won * 100) / played in integers; 0 with no hands played.
    static double winPercentage(int won, int played);

    // Every static a run leaves behind, back to where a new run starts: the
    // record's mirrors above at their designer values and no key held. The
    // other statics are weak references and subscriptions, which empty
    // themselves when their objects go. Tests call this, and only this,
    // before each engine they start.
    static void resetStatics();

    void Awake() override;
    void OnDestroy() override;

    void updateMatchPlayed() { ++matchesPlayed; }
    void updateMatchWon() { ++matchesWon; }
    void updateMatchPush() { ++matechesPush; }
    void updateMatchBlackJack() { ++matchesBlackjack; }
};

}  // namespace cardova
