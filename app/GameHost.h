#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/DeploymentSettings.h"
#include "app/Options.h"
#include "platform/Engine.h"

namespace cardova::app {

// The running game: the engine with the desktop's services (the saved store
// in the data folder, the shuffle's seed, sound, links) and its scenes, the
// first one loaded.
class GameHost {
public:
    // Registers the scenes a run can load.
    using SceneSetup = std::function<void(platform::Engine&)>;

    struct Setup {
        SceneSetup scenes;
        std::string firstScene;
        std::unique_ptr<platform::AudioDevice> audio;   // silent when empty
        std::unique_ptr<platform::LinkOpener> links;    // logged when empty
        std::unique_ptr<platform::CardDecks> cardDecks;  // our own cards only when empty
        platform::DeploymentSettings settings;
        // Installs the phone's clients (installDesktopClients, the browser's own); fakes when empty.
        std::function<void(platform::Services&, const Options&)> clients;
    };
    // The game's own scenes, opening on the splash, which loads "MenuScene".
    static Setup gameSetup();

    GameHost(const Options& options, Setup setup);

    platform::Engine& engine() { return *engine_; }
    const platform::DeploymentSettings& settings() const { return engine_->settings(); }
    // One frame of dt seconds, then the key presses of that frame are spent.
    void step(float dt);

private:
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace cardova::app
