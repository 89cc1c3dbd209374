// The game in a browser page. The page (web/page.js) has taken the one-tab
// lock, loaded the data folder from IndexedDB and written the deployment
// settings before this runs; the frames then run on the browser's callback.
#include <emscripten.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/SdlSystem.h"
#include "app/StartupTrace.h"
#include "platform/DeploymentSettings.h"
#include "web/WebGame.h"

namespace {

constexpr const char* kSettingsFile = "/settings.json";

// A settings file that cannot be used gives the built-in defaults, said on one line.
platform::DeploymentSettings pageSettings() {
    if (!std::filesystem::exists(kSettingsFile)) return {};
    try {
        return platform::DeploymentSettings::load(kSettingsFile);
    } catch (const platform::SettingsError& e) {
        std::cerr << "cardova: the settings cannot be used, so the defaults apply: " << e.what() << '\n';
        return {};
    }
}

}  // namespace

int main(int argc, char** argv) {
    cardova::app::StartupTrace::mark("main");
    cardova::app::Options options;
    try {
        options = cardova::app::Options::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const cardova::app::UsageError& e) {
        std::cerr << "cardova: " << e.what() << '\n';
        options = cardova::app::Options::parse({"--data-dir", "/data"});
    }
    static cardova::app::SdlSystem sdl(false);
    if (!sdl.ok()) {
        std::cerr << "cardova: " << sdl.error() << '\n';
        return 1;
    }
    cardova::app::StartupTrace::mark("SDL started");
    static std::unique_ptr<cardova::web::WebGame> game;
    game = std::make_unique<cardova::web::WebGame>(options, pageSettings());
    EM_ASM({ Module.cardovaStarted(); });
    return 0;
}
