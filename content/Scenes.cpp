#include "content/Scenes.h"

namespace cardova::content {

void registerScenes(platform::Engine& engine) { engine.registerScene("MenuScene", &buildMenuScene); }

}  // namespace cardova::content
