#pragma once

namespace platform {
class Engine;
}

namespace cardova::app {

// The scene a run opens on.
inline constexpr const char* kFirstScene = "SplashScene";
// Registers the game's scenes with the engine.
void registerGameScenes(platform::Engine& engine);

}  // namespace cardova::app
