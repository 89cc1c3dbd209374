#pragma once
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace cardova {
class SplashSceneScript;
class RemoteSettingsHelper;
class GameLifeCycle;
}  // namespace cardova

namespace cardova::content {

struct SplashParts {
    platform::Ref<SplashSceneScript> splash;
    platform::Ref<RemoteSettingsHelper> remoteSettings;  // survives into the menu scene
    platform::Ref<GameLifeCycle> lifeCycle;
};

// The scene the game opens on: the title, a fanned pair of cards, the loading
// bar with its percentage, the remote settings (whose fetch the bar waits
// for) and the life-cycle object. When the bar is full it loads "MenuScene".
SplashParts buildSplashScene();
void buildSplashScene(platform::Scene& scene);

}  // namespace cardova::content
