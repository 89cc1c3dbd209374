#include "app/GameHost.h"

#include <system_error>

#include "app/FirstScene.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace cardova::app {
namespace {

std::unique_ptr<platform::PreferenceStore> openStore(const Options& options) {
    std::filesystem::path dir = options.dataDir ? *options.dataDir : platform::defaultDataDirectory();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        platform::Log::error("saved game: cannot make the folder ", dir.string(), " (", ec.message(),
                             "); this run is not saved");
        return std::make_unique<platform::MemoryPreferenceStore>();
    }
    // Never null: a store that cannot use its file keeps the run in memory and says so.
    return platform::SqlitePreferenceStore::open(dir / "cardova.db");
}

}  // namespace

GameHost::Setup GameHost::gameSetup() {
    Setup s;
    s.scenes = registerGameScenes;
    s.firstScene = kFirstScene;
    return s;
}

GameHost::GameHost(const Options& options, Setup setup) {
    platform::Input::reset();
    platform::Services services;
    services.prefs = openStore(options);
    services.random = options.seed ? std::make_unique<platform::StdRandom>(*options.seed)
                                   : std::make_unique<platform::StdRandom>();
    services.audio = std::move(setup.audio);
    services.links = std::move(setup.links);
    services.settings = std::move(setup.settings);
    engine_ = std::make_unique<platform::Engine>(std::move(services));
    if (setup.scenes) setup.scenes(*engine_);
    if (!setup.firstScene.empty()) engine_->loadSceneNow(setup.firstScene);
}

void GameHost::step(float dt) {
    engine_->frame(dt);
    platform::Input::endFrame();
}

}  // namespace cardova::app
