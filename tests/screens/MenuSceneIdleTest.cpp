/*
 * Runs the real menu scene on an in-memory store and asks the engine whether its loop may sleep.
 * SetUp loads the scene but runs no frame, so each test runs a second of frames before it first
 * reads idle(). Button presses then start movement that must keep the loop awake until it ends.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "content/Scenes.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "player/GameGlobal.h"

namespace cardova {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The real menu scene: while the player only looks, nothing needs a frame.
class MenuSceneIdle : public ::testing::Test {
protected:
    void SetUp() override {
        GameGlobal::resetStatics();
        platform::Services services;
        services.prefs = std::make_unique<platform::MemoryPreferenceStore>();
        services.random = std::make_unique<platform::StdRandom>(7);
        engine = std::make_unique<platform::Engine>(std::move(services));
        content::registerScenes(*engine);
        engine->loadSceneNow("MenuScene");
    }
    void run(float seconds) {
        // Adding a half rounds to the nearest frame, so run(1) is 60 frames even if the product
        // falls just short.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine->frame(kFrame);
    }
    void press(const char* name) {
        platform::GameObject* obj = engine->scene().find(name);
        ASSERT_NE(obj, nullptr) << name;
        ASSERT_TRUE(obj->get<platform::Button>()->press()) << name;
    }
    std::unique_ptr<platform::Engine> engine;
};

TEST_F(MenuSceneIdle, TheHomeScreenAndTheTableBetweenHandsLetTheLoopSleep) {
    run(1);
    platform::Engine::Idle idle = engine->idle();
    EXPECT_TRUE(idle.maySleep);
    // Infinity means no later wake-up time is set either.
    EXPECT_EQ(idle.until, std::numeric_limits<double>::infinity());

    press("PlayButton");
    EXPECT_FALSE(engine->idle().maySleep);  // the screens slide
    run(2);
    EXPECT_TRUE(engine->idle().maySleep);

    press("DealButton");
    EXPECT_FALSE(engine->idle().maySleep);  // cards fly
    run(6);                                 // the deal, and an outcome with its count-up if it was a natural
    EXPECT_TRUE(engine->idle().maySleep);
}

TEST_F(MenuSceneIdle, TheBackKeyStillQuitsWithNoFrameLookingForIt) {
    run(1);
    ASSERT_TRUE(engine->idle().maySleep);
    // No frame runs between the key and the check. Key state is static and would outlast this
    // engine, hence the release below.
    platform::Input::setKey(platform::KeyCode::Escape, true);
    EXPECT_TRUE(engine->quitRequested());
    platform::Input::setKey(platform::KeyCode::Escape, false);
}

}  // namespace
}  // namespace cardova
