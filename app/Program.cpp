#include "app/Program.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace cardova::app {

// Until the window front end lands: a headless loop over a small demo scene.
int runProgram(int argc, char** argv) {
    int frames = 120;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else {
            std::cerr << "cardova: unknown option " << arg << "\n";
            return 2;
        }
    }
    platform::Engine engine;
    engine.buildScene("Demo", [](platform::Scene&) { platform::GameObject::create("Root"); });
    for (int f = 0; f < frames && !engine.quitRequested(); ++f) engine.frame(1.0f / 60.0f);
    platform::Log::info("ran ", frames, " frames");
    return 0;
}

}  // namespace cardova::app
