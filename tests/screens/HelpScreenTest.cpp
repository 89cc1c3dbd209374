#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameRun.h"

namespace cardova {
namespace {

using testing::GameRun;
using testing::onFile;
using testing::SaveFolder;

// The page the player sees, 0 when the pages and dots disagree.
int shownPage(GameRun& game) {
    int page = 0;
    for (int i = 1; i <= 4; ++i) {
        const bool text = game.object("HelpPage" + std::to_string(i)).activeSelf();
        const bool dot = game.object("GreenDot" + std::to_string(i)).activeSelf();
        if (text != dot) return 0;
        if (text) {
            if (page) return 0;  // two at once
            page = i;
        }
    }
    return page;
}

TEST(HelpScreen, PagesTurnWithoutWrappingAndEachOpeningStartsAtPageOne) {
    struct Step {
        const char* press;  // the button, or "reopen" to close and open again
        int page;
    };
    const Step steps[] = {
        {"HelpNextButton", 2}, {"HelpNextButton", 3}, {"HelpNextButton", 4}, {"HelpNextButton", 4},
        {"HelpNextButton", 4}, {"HelpBackButton", 3}, {"reopen", 1},         {"HelpBackButton", 1},
        {"HelpNextButton", 2}, {"HelpNextButton", 3}, {"reopen", 1},
    };
    SaveFolder save;
    GameRun game(onFile(save));
    ASSERT_TRUE(game.press("HelpButton"));
    game.run(0.6f);
    EXPECT_EQ(shownPage(game), 1);
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.press) + " to page " + std::to_string(s.page));
        const int clicks = game.soundCount("ButtonSound");
        if (std::string(s.press) == "reopen") {
            ASSERT_TRUE(game.press("HelpScreen/Panel/CloseButton"));
            game.run(0.6f);
            EXPECT_FALSE(game.object("HelpScreen").activeSelf());
            ASSERT_TRUE(game.press("HelpButton"));
            game.run(0.6f);
        } else {
            ASSERT_TRUE(game.press(s.press));
            EXPECT_EQ(game.soundCount("ButtonSound"), clicks + 1);  // every press clicks, even at either end
        }
        EXPECT_EQ(shownPage(game), s.page);
    }
}

TEST(HelpScreen, TheFourPagesTellThisTablesRules) {
    SaveFolder save;
    GameRun game(onFile(save));
    std::string all;
    for (int i = 1; i <= 4; ++i) all += game.text("HelpPage" + std::to_string(i) + "/Body") + "\n";
    // What this table pays and how its dealer plays, as the player should learn it.
    for (const char* fact : {"1.5x", "2x", "half your stake", "stands on every 17, soft 17 too", "no peek",
                             "same rank", "exactly one more card", "DOUBLE DOWN", "SURRENDER", "counts 11"})
        EXPECT_NE(all.find(fact), std::string::npos) << fact;
}

}  // namespace
}  // namespace cardova
