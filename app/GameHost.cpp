/*
 * Assembles the services, gives them to a new engine, then registers the scenes and loads the
 * first one, all within the constructor. After that step drives the game a frame at a time. The
 * trace marks divide the start into store, engine and first scene.
 */
#include "app/GameHost.h"

#include "app/FirstScene.h"
#include "app/StartupTrace.h"
#include "platform/Input.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace cardova::app {
namespace {

// Never null: the store makes its folder, and one that cannot use its file
// keeps the run in memory and says so on the log.
std::unique_ptr<platform::PreferenceStore> openStore(const Options& options) {
    return platform::SqlitePreferenceStore::open(platform::storeFileIn(options.dataFolder()));
}

}  // namespace

GameHost::Setup GameHost::gameSetup() {
    Setup s;
    s.scenes = registerGameScenes;
    s.firstScene = kFirstScene;
    return s;
}

GameHost::GameHost(const Options& options, Setup setup) {
    platform::Services services;
    services.prefs = openStore(options);
    StartupTrace::mark("store");
    // With a seed in the options the generator starts from it; otherwise it is default-made.
    services.random = options.seed ? std::make_unique<platform::StdRandom>(*options.seed)
                                   : std::make_unique<platform::StdRandom>();
    services.audio = std::move(setup.audio);
    services.links = std::move(setup.links);
    services.cardDecks = std::move(setup.cardDecks);
    services.settings = std::move(setup.settings);
    // Runs after the settings are in place, because installGameClients reads them from services,
    // and before services is moved into the engine.
    if (setup.clients) setup.clients(services, options);
    engine_ = std::make_unique<platform::Engine>(std::move(services));
    StartupTrace::mark("engine");
    // Scenes are registered before one is loaded by name.
    if (setup.scenes) setup.scenes(*engine_);
    if (!setup.firstScene.empty()) engine_->loadSceneNow(setup.firstScene);
    StartupTrace::mark("first scene");
}

void GameHost::step(float dt) {
    engine_->frame(dt);
    // Comes after the frame, so the game sees the keys before they are spent.
    platform::Input::endFrame();
}

}  // namespace cardova::app
