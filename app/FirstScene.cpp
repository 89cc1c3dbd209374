/*
 * Passes scene registration on to the content code's own registerScenes.
 */
#include "app/FirstScene.h"

#include "content/Scenes.h"

namespace cardova::app {

void registerGameScenes(platform::Engine& engine) { cardova::content::registerScenes(engine); }

}  // namespace cardova::app
