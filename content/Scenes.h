#pragma once
#include "platform/Engine.h"

namespace cardova::content {

// Registers the game's scenes with the engine: "SplashScene", where a run
// starts, and "MenuScene", which holds every screen, the table included.
void registerScenes(platform::Engine& engine);

// Builds the menu scene into the scene being built (the registered builder).
void buildMenuScene(platform::Scene& scene);

}  // namespace cardova::content
