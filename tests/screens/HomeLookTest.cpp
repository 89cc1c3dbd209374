// The home screen as a player meets it: every button an icon beside its word,
// PLAY the largest, and the HUD's name never blank as the screens change.
#include <gtest/gtest.h>

#include <sstream>

#include "app/ScreenDump.h"
#include "platform/ui/Image.h"
#include "support/GameRun.h"
#include "table/TableFixture.h"

namespace cardova::testing {
namespace {

class HomeLook : public TableFixture {};

TEST_F(HomeLook, EachButtonHasAnIconBesideItsWordAndPlayIsTheLargest) {
    ASSERT_TRUE(press("BackButton"));
    step(0.6f);
    const char* buttons[] = {"ProfileButton",     "MissionButton", "SocialButton", "SettingsButton", "HelpButton",
                             "LeaderboardButton", "AdButton",      "ShopButton",   "PlayButton",     "QuitButton"};
    const platform::GameObject* play = find("PlayButton");
    ASSERT_NE(play, nullptr);
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        const platform::GameObject* b = find(name);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->activeInHierarchy());
        const platform::GameObject* icon = b->findChild("Icon");
        const platform::GameObject* word = b->findChild("Label");
        ASSERT_TRUE(icon && word);
        const auto* picture = icon->get<platform::Image>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->sprite.rfind("icon:", 0), 0u);
        // Inside the button, and wholly left of the word's room.
        const float iconRight = icon->anchoredPosition().x + icon->size().x / 2;
        const float wordLeft = word->anchoredPosition().x - word->size().x / 2;
        EXPECT_LE(iconRight, wordLeft);
        EXPECT_GE(icon->anchoredPosition().x - icon->size().x / 2, -b->size().x / 2);
        EXPECT_LE(icon->size().y, b->size().y);
        if (b != play) {
            EXPECT_LT(b->size().x * b->size().y, play->size().x * play->size().y);
        }
    }
}

// From the scene's first frame, to the table's first showing and back home.
TEST(HomeHud, TheNameIsNeverBlankInAnyFrameAsTheScreensChange) {
    testing::SaveFolder save;
    testing::GameRun run(testing::onFile(save));
    platform::Engine& engine = run.engine();
    const auto nameShown = [&](const char* hud) {
        const std::string d = app::dumpScreen(engine.scene());
        const std::size_t at = d.find(std::string("button ") + hud + "\n");
        if (at == std::string::npos) return true;  // that panel is not on screen
        std::istringstream lines(d.substr(at));
        std::string line;
        std::getline(lines, line);
        for (int i = 0; i < 4 && std::getline(lines, line); ++i)
            if (line == "label \"Guest_User\"") return true;
        return false;
    };
    ASSERT_TRUE(nameShown("HomeHUD")) << "the first frame";
    ASSERT_TRUE(run.press("PlayButton"));
    for (int f = 0; f < 60; ++f) {
        engine.frame(testing::GameRun::kFrame);
        ASSERT_TRUE(nameShown("TableHUD")) << "frame " << f << " after PLAY";
    }
    ASSERT_TRUE(run.press("BackButton"));
    for (int f = 0; f < 40; ++f) {
        engine.frame(testing::GameRun::kFrame);
        ASSERT_TRUE(nameShown("HomeHUD")) << "frame " << f << " after leaving the table";
    }
}

}  // namespace
}  // namespace cardova::testing
