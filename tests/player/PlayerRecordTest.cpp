/*
 * Pins down static rules of the player record: the experience a level requires, the win percentage
 * and the names of some saved keys. The first two run through case tables and print the failing
 * input; no scene or store is needed.
 */
#include <gtest/gtest.h>

#include "player/GameGlobal.h"

namespace cardova {
namespace {

TEST(PlayerRecord, LevelRequirementsFollowTheTableAndNeverReadPastIt) {
    struct Case {
        int level;
        int required;
    };
    const Case cases[] = {
        {1, 50}, {2, 100}, {7, 400}, {14, 1200}, {16, 1500}, {21, 2800}, {25, 5000}, {29, 9000}, {30, 10000},
        // Past the table the last requirement repeats; a damaged level below 1 reads as level 1.
        {31, 10000}, {250, 10000}, {0, 50}, {-4, 50},
    };
    for (const Case& c : cases) EXPECT_EQ(GameGlobal::requiredXP(c.level), c.required) << "level " << c.level;
}

TEST(PlayerRecord, WinPercentageIsTruncatedIntegerArithmetic) {
    struct Case {
        int won, played;
        double percent;
    };
    // Two wins in three give 200 / 3 = 66, not 67. Zero hands played must give 0 even with wins
    // recorded, without dividing by zero.
    const Case cases[] = {{0, 0, 0}, {5, 0, 0}, {1, 3, 33}, {2, 3, 66}, {7, 9, 77}, {3, 3, 100}, {0, 12, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GameGlobal::winPercentage(c.won, c.played), c.percent) << c.won << "/" << c.played;
}

TEST(PlayerRecord, SavedKeyNamesAreTheStoredOnes) {
    // The stored spelling differs from the constant's name. Saved files use it, so changing it
    // would orphan existing counts.
    EXPECT_EQ(GameGlobal::MATCHESBLACKJACK, "MATCHESBALCKJACK");
    EXPECT_EQ(GameGlobal::TOTALMATCHESPLAYED, "MATCHESPLAYED");
    EXPECT_EQ(GameGlobal::PLAYERCOIN, "PLAYERCOIN");
    EXPECT_EQ(GameGlobal::MISSION_REQRD_3, "MISSION_REQRD_3");
}

}  // namespace
}  // namespace cardova
