// The HUD panel's first frame after a scene change shows the saved name,
// level and coins, never the panel's blanks ("1", "0", no name) before it
// has run.
#include <gtest/gtest.h>

#include "app/ScreenDump.h"
#include "content/Scenes.h"
#include "platform/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "player/GameGlobal.h"

namespace cardova {
namespace {

constexpr float kFrame = 1.0f / 60;

// The lines a dump gives for a HUD panel: its button, then level, name and coins.
std::string hudLines(const std::string& dump, const std::string& panel) {
    const auto at = dump.find("button " + panel + "\n");
    if (at == std::string::npos) return "<" + panel + " not shown>";
    std::size_t end = at;
    for (int line = 0; line < 4 && end != std::string::npos; ++line) end = dump.find('\n', end + 1);
    return dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

const std::string kSaved = "button HomeHUD\nlabel \"7\"\nlabel \"Alice\"\nlabel \"5000\"";

class HudFirstFrame : public ::testing::Test {
protected:
    void SetUp() override {
        GameGlobal::resetStatics();
        auto prefs = std::make_unique<platform::MemoryPreferenceStore>();
        prefs->setString(GameGlobal::PLAYERNAME, "Alice");
        prefs->setInt(GameGlobal::PLAYERLEVEL, 7);
        prefs->setInt(GameGlobal::PLAYERCOIN, 5000);
        prefs->setInt(GameGlobal::PLAYERXP, 30);
        platform::Services services;
        services.prefs = std::move(prefs);
        engine = std::make_unique<platform::Engine>(std::move(services));
        content::registerScenes(*engine);
    }
    // What the window draws after a frame: the scene as that frame left it.
    std::string drawn() const { return app::dumpScreen(engine->scene()); }
    bool press(const std::string& name) {
        platform::GameObject* o = engine->scene().find(name);
        platform::Button* b = o ? o->get<platform::Button>() : nullptr;
        return b && b->press();
    }
    std::unique_ptr<platform::Engine> engine;
};

TEST_F(HudFirstFrame, HomeShowsTheSavedPlayerFromItsFirstFrame) {
    // As a run starts: the splash, then home built at the end of the frame that leaves it.
    engine->loadSceneNow("SplashScene");
    int frames = 0;
    while (engine->scene().name() != "MenuScene" && frames++ < 60 * 30) engine->frame(kFrame);
    ASSERT_EQ(engine->scene().name(), "MenuScene");
    EXPECT_EQ(hudLines(drawn(), "HomeHUD"), kSaved) << "the first frame of home";
    engine->frame(kFrame);
    EXPECT_EQ(hudLines(drawn(), "HomeHUD"), kSaved) << "the second";
}

TEST_F(HudFirstFrame, BothPanelsShowTheSavedPlayerOnEveryFrameBetweenHomeAndTable) {
    engine->loadSceneNow("MenuScene");
    EXPECT_EQ(hudLines(drawn(), "HomeHUD"), kSaved) << "home built, not yet run";
    for (int i = 0; i < 6; ++i) engine->frame(kFrame);
    ASSERT_TRUE(press("PlayButton"));
    std::string tableSaved = kSaved;
    tableSaved.replace(tableSaved.find("HomeHUD"), 7, "TableHUD");
    // Every frame of the way to the table and back, as each is drawn.
    const auto everyFrameShowsTheSaved = [&] {
        for (int i = 0; i < 90; ++i) {
            engine->frame(kFrame);
            const std::string d = drawn();
            if (d.find("button TableHUD") != std::string::npos) {
                EXPECT_EQ(hudLines(d, "TableHUD"), tableSaved) << i;
            }
            if (d.find("button HomeHUD") != std::string::npos) {
                EXPECT_EQ(hudLines(d, "HomeHUD"), kSaved) << i;
            }
        }
    };
    everyFrameShowsTheSaved();
    ASSERT_NE(drawn().find("button TableHUD"), std::string::npos);
    ASSERT_TRUE(press("BackButton"));
    everyFrameShowsTheSaved();
    EXPECT_NE(drawn().find("button HomeHUD"), std::string::npos);
}

}  // namespace
}  // namespace cardova
