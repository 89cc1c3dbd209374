#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Scenes.h"
#include "platform/Engine.h"
#include "player/GameGlobal.h"
#include "screens/GameLifeCycle.h"
#include "screens/SplashSceneScript.h"
#include "services/RemoteSettingsHelper.h"

namespace cardova {
namespace {

// The game from its first scene, stepped at a fixed frame rate.
class Splash {
public:
    explicit Splash(int fps) : dt_(1.0f / static_cast<float>(fps)) {
        GameGlobal::resetStatics();
        engine_ = std::make_unique<platform::Engine>();
        content::registerScenes(*engine_);
        engine_->loadSceneNow("SplashScene");
    }
    void step() { engine_->frame(dt_); }
    double time() { return engine_->clock().now(); }
    bool atMenu() { return engine_->scene().name() == "MenuScene"; }
    SplashSceneScript& script() { return *engine_->findObjectOfType<SplashSceneScript>(); }
    // Runs until the menu scene is up, at most `seconds`; the game time it took.
    double runToMenu(double seconds) {
        const double start = time();
        while (!atMenu() && time() - start < seconds) step();
        return time() - start;
    }

private:
    float dt_;
    std::unique_ptr<platform::Engine> engine_;
};

TEST(SplashScene, TheBarFillsInAboutTwoSecondsOfGameTimeAtAnyFrameRate) {
    for (int fps : {30, 60, 144}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        Splash splash(fps);
        splash.step();
        float lastWidth = 0;
        int steps = 0;
        while (!splash.atMenu() && splash.time() < 3) {
            SplashSceneScript& s = splash.script();
            const float width = s.barWidth();
            if (width != lastWidth) {
                ++steps;
                EXPECT_GT(width, lastWidth);
                EXPECT_LE(width, SplashSceneScript::kFullWidth);
                EXPECT_EQ(s.progressText->text, std::to_string(static_cast<int>(width / 10)) + "%");
                lastWidth = width;
            }
            splash.step();
        }
        ASSERT_TRUE(splash.atMenu());
        EXPECT_GE(splash.time(), 2.0);
        EXPECT_LE(splash.time(), 2.3);
        EXPECT_GE(steps, 15);  // it grows in steps of a little over 0.1 s
        EXPECT_LE(steps, 20);
        EXPECT_GT(lastWidth, 900);  // the step that fills it loads the menu in the same frame
    }
}

TEST(SplashScene, HoldsAfterAStepUntilTheRemoteSettingsHaveReported) {
    Splash splash(60);
    splash.step();
    RemoteSettingsHelper* remote = RemoteSettingsHelper::instance.get();
    ASSERT_NE(remote, nullptr);
    remote->isDataLoaded = false;  // the fetch has not come back yet
    for (int i = 0; i < 5 * 60; ++i) splash.step();
    ASSERT_FALSE(splash.atMenu());
    // One step of 0.1 s grew it, then it held.
    EXPECT_NEAR(splash.script().barWidth(), 50, 10);
    EXPECT_EQ(splash.script().progressText->text, "5%");

    remote->isDataLoaded = true;
    const double rest = splash.runToMenu(5);
    EXPECT_TRUE(splash.atMenu());
    EXPECT_GE(rest, 1.8);  // the time spent holding is not counted as growth
    EXPECT_LE(rest, 2.1);
    // The remote settings and the life-cycle object live on in the menu scene.
    EXPECT_EQ(RemoteSettingsHelper::instance.get(), remote);
    EXPECT_TRUE(GameLifeCycle::instance);
}

}  // namespace
}  // namespace cardova
