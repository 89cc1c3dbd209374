/*
 * Gives the engine the builders for the splash and menu scenes, each under its name.
 */
#include "content/Scenes.h"

#include "content/SplashSceneContent.h"

namespace cardova::content {

void registerScenes(platform::Engine& engine) {
    engine.registerScene("SplashScene", [](platform::Scene& scene) { buildSplashScene(scene); });
    engine.registerScene("MenuScene", &buildMenuScene);
}

}  // namespace cardova::content
