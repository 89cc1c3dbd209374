#include "app/Program.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/DeploymentSettings.h"
#include "app/GameArt.h"
#include "app/GameHost.h"
#include "app/HeadlessLoop.h"
#include "app/Options.h"
#include "app/ScriptParser.h"
#include "app/SdlLinkOpener.h"
#include "app/SdlSystem.h"
#include "app/WindowLoop.h"
#include "content/art/SoundClips.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/Log.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace cardova::app {
namespace {

std::unique_ptr<platform::AudioDevice> openSound() {
    if (auto device = platform::SdlAudioDevice::open(content::art::synthesizeGameSounds())) return device;
    return std::make_unique<platform::SilentAudioDevice>();
}

int run(const Options& options, platform::DeploymentSettings settings, const std::vector<ScriptCommand>& script) {
    // One copy per data folder: a second one would save over the first one's progress.
    const platform::DataFolderLock folder(options.dataDir ? *options.dataDir : platform::defaultDataDirectory());
    if (folder.takenByAnother()) {
        std::cerr << "cardova: the game is already running on the data folder "
                  << std::filesystem::absolute(folder.folder()).string() << '\n';
        return 3;
    }
    if (!folder.held())
        platform::Log::warning("the data folder ", folder.folder().string(), " cannot be locked (", folder.error(),
                               "); a second copy of the game would not be stopped");
    SdlSystem sdl(!options.headless);
    if (!sdl.ok()) {
        std::cerr << "cardova: " << sdl.error() << '\n';
        return 1;
    }
    GameArt art;
    GameHost::Setup setup = GameHost::gameSetup();
    setup.settings = std::move(settings);
    setup.desktopClients = true;
    if (!options.headless) {
        setup.audio = openSound();
        setup.links = std::make_unique<SdlLinkOpener>();
    }
    GameHost host(options, std::move(setup));
    if (options.headless) return HeadlessLoop(host, art, options).run(script);
    return WindowLoop(host, art, options).run();
}

}  // namespace

int runProgram(int argc, char** argv) {
    Options options;
    try {
        options = Options::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "cardova: " << e.what() << "\n" << Options::usage();
        return 2;
    }
    if (options.help) {
        std::cout << Options::usage();
        return 0;
    }
    platform::DeploymentSettings settings;
    if (options.config) {
        try {
            settings = platform::DeploymentSettings::load(*options.config);
        } catch (const platform::SettingsError& e) {
            std::cerr << "cardova: " << e.what() << '\n';
            return 2;
        }
    }
    std::vector<ScriptCommand> script;
    try {
        script = HeadlessLoop::loadScript(options);
    } catch (const ScriptError& e) {
        std::cerr << "cardova: " << e.what() << '\n';
        return 2;
    }
    try {
        return run(options, std::move(settings), script);
    } catch (const std::exception& e) {
        std::cerr << "cardova: stopped: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace cardova::app
