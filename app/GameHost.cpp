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
    auto store = platform::SqlitePreferenceStore::open(dir / "cardova.db");
    if (!store) {
        platform::Log::error("saved game: cannot open ", (dir / "cardova.db").string(), "; this run is not saved");
        return std::make_unique<platform::MemoryPreferenceStore>();
    }
    return store;
}

}  // namespace

GameHost::Setup GameHost::gameSetup() {
    Setup s;
    s.scenes = registerGameScenes;
    s.firstScene = kFirstScene;
    return s;
}

GameHost::GameHost(const Options& options, Setup setup) : settings_(std::move(setup.settings)) {
    platform::Input::reset();
    platform::Services services;
    services.prefs = openStore(options);
    services.random = options.seed ? std::make_unique<platform::StdRandom>(*options.seed)
                                   : std::make_unique<platform::StdRandom>();
    services.audio = std::move(setup.audio);
    services.links = std::move(setup.links);
    engine_ = std::make_unique<platform::Engine>(std::move(services));
    if (setup.scenes) setup.scenes(*engine_);
    if (!setup.firstScene.empty()) engine_->loadSceneNow(setup.firstScene);
}

void GameHost::step(float dt) {
    engine_->frame(dt);
    platform::Input::endFrame();
}

}  // namespace cardova::app
