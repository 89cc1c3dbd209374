/*
 * Takes the process from its arguments to an exit code. runProgram() reads the options, then the
 * settings, then the script, so that bad input ends with code 2 before the data folder is locked
 * or SDL starts. run() then builds the lock, SDL, the art and the host in that order and hands
 * over to the headless or the window loop. Its locals are destroyed in reverse, so the host goes
 * before the art, SDL and the lock object it was built after.
 */
#include "app/Program.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/BuildVersion.h"
#include "platform/DeploymentSettings.h"
#include "app/DesktopClients.h"
#include "app/GameArt.h"
#include "app/GameHost.h"
#include "app/GameSound.h"
#include "app/HeapSettings.h"
#include "app/HeadlessLoop.h"
#include "app/Options.h"
#include "app/ScriptParser.h"
#include "app/SdlLinkOpener.h"
#include "app/SdlSystem.h"
#include "app/StartupTrace.h"
#include "app/WindowLoop.h"
#include "content/art/MusicWorker.h"
#include "platform/Log.h"
#include "platform/prefs/DataFolderLock.h"

namespace cardova::app {
namespace {

int run(const Options& options, platform::DeploymentSettings settings, const std::vector<ScriptCommand>& script) {
    StartupTrace::mark("main");
    // One copy per data folder: a second one would save over the first one's progress.
    const platform::DataFolderLock folder(options.dataFolder());
    // Checked before SDL starts, so a second copy opens no window. Code 3 keeps this case apart
    // from 1 and 2.
    if (folder.takenByAnother()) {
        std::cerr << "cardova: the game is already running on the data folder "
                  << std::filesystem::absolute(folder.folder()).string() << '\n';
        return 3;
    }
    // Neither held nor taken by another copy means that locking itself failed; the game warns and
    // runs on.
    if (!folder.held())
        platform::Log::warning("the data folder ", folder.folder().string(), " cannot be locked (", folder.error(),
                               "); a second copy of the game would not be stopped");
    SdlSystem sdl(!options.headless);
    if (!sdl.ok()) {
        std::cerr << "cardova: " << sdl.error() << '\n';
        return 1;
    }
    StartupTrace::mark("SDL started");
    // Headless runs draw our own cards, so tests see the same pictures everywhere,
    // unless CARDOVA_DECK_DIR names the decks to draw (then waited for, as every worker is).
    const bool headlessDecks = std::getenv("CARDOVA_DECK_DIR") != nullptr;
    // The variable counts once it is set, even to an empty value, and only for headless runs; a
    // window uses System either way.
    GameArt art(!options.headless ? GameArt::Decks::System
                : headlessDecks   ? GameArt::Decks::SystemWaited
                                  : GameArt::Decks::OwnOnly);
    StartupTrace::mark("fonts and picture painters");
    GameHost::Setup setup = GameHost::gameSetup();
    bool withMusic = false;
    setup.settings = std::move(settings);
    setup.clients = installDesktopClients;
    setup.cardDecks = art.cardDecks();
    // A headless run keeps whatever audio and links gameSetup() gave, and withMusic stays false.
    if (!options.headless) {
        setup.audio = openGameSound(withMusic);
        setup.links = std::make_unique<SdlLinkOpener>();
        StartupTrace::mark("sound");
    }
    GameHost host(options, std::move(setup));
    // Only this loop gets the script. Options::parse() turns headless on for --script, so a window
    // run has none to lose.
    if (options.headless) return HeadlessLoop(host, art, options).run(script);
    std::optional<content::art::MusicWorker> music;  // after the engine, which receives it; stopped before it goes
    if (withMusic) music.emplace();
    return WindowLoop(host, art, options).run();
}

}  // namespace

int runProgram(int argc, char** argv) {
    settleHeap();
    Options options;
    try {
        options = Options::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "cardova: " << e.what() << "\n" << Options::usage();
        return 2;
    }
    // Help wins over version, and both return before the settings or script are read, so a missing
    // file cannot stop them.
    if (options.help) {
        std::cout << Options::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "cardova " << platform::kBuildVersion << '\n';
        return 0;
    }
    // Without --config the default-constructed settings are used.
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
        // By the time this prints, the locals of run() have already been destroyed by the
        // unwinding.
        std::cerr << "cardova: stopped: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace cardova::app
