#include "app/HeadlessLoop.h"

#include <fstream>

#include "app/HeadlessScreen.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"

namespace cardova::app {

HeadlessLoop::HeadlessLoop(GameHost& host, GameArt& art, const Options& options)
    : host_(host), art_(art), options_(options) {}

int HeadlessLoop::run(std::istream& standardInput, std::ostream& out, std::ostream& err) {
    std::vector<ScriptCommand> commands;
    if (!options_.script.empty()) {
        try {
            if (options_.script == "-") {
                commands = ScriptParser::parse(standardInput, "<stdin>");
            } else {
                std::ifstream file(options_.script);
                if (!file) {
                    err << "cardova: cannot read the script " << options_.script << '\n';
                    return 2;
                }
                commands = ScriptParser::parse(file, options_.script);
            }
        } catch (const ScriptError& e) {
            err << "cardova: " << e.what() << '\n';
            return 2;
        }
    }
    HeadlessScreen screen(art_, options_.width, options_.height);
    if (!screen.ok()) err << "cardova: no headless screen (" << screen.error() << "); screenshots will fail\n";
    ScriptRunner runner(host_, screen, out, err);
    // The first frame is drawn as a window would, so start-up costs what it costs there.
    host_.step(ScriptRunner::kStep);
    screen.draw(host_.engine().scene(), host_.engine().clock().now());
    if (options_.frames)
        for (int f = 1; f < *options_.frames && !host_.engine().quitRequested(); ++f) host_.step(ScriptRunner::kStep);
    return runner.run(commands);
}

}  // namespace cardova::app
