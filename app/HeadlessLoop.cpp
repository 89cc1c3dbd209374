/*
 * Runs the game without a window in two stages. loadScript parses a script up front so that
 * mistakes show before the game starts, and run then draws one frame, steps the frames asked for
 * and plays the commands. A live standard input skips the first stage and is read line by line in
 * the second.
 */
#include "app/HeadlessLoop.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/HeadlessScreen.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"

namespace cardova::app {

HeadlessLoop::HeadlessLoop(GameHost& host, GameArt& art, const Options& options)
    : host_(host), art_(art), options_(options) {}

bool HeadlessLoop::streamsStandardInput(const Options& options) {
    if (options.script != "-") return false;
    struct stat st {};
    if (fstat(0, &st) != 0) return false;
    // A regular file redirected to standard input matches none of these, so it is parsed up front
    // like a named script.
    return S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || S_ISSOCK(st.st_mode);
}

std::vector<ScriptCommand> HeadlessLoop::loadScript(const Options& options, std::istream& standardInput) {
    if (options.script.empty()) return {};
    if (options.script == "-") {
        // The address check limits streaming to the real standard input; another stream passed in
        // is parsed at once. The empty list is harmless because run reads std::cin itself in this
        // case.
        if (&standardInput == &std::cin && streamsStandardInput(options)) return {};
        return ScriptParser::parse(standardInput, "<stdin>");
    }
    std::error_code ec;
    // Asked first because opening a folder as a file can succeed on some systems and would then
    // read as an empty script.
    if (std::filesystem::is_directory(options.script, ec))
        throw ScriptError("cannot read the script " + options.script + ": it is a folder");
    std::ifstream file(options.script);
    if (!file) throw ScriptError("cannot read the script " + options.script);
    return ScriptParser::parse(file, options.script);
}

int HeadlessLoop::run(const std::vector<ScriptCommand>& commands, std::ostream& out, std::ostream& err) {
    HeadlessScreen screen(art_, options_.width, options_.height);
    if (!screen.ok()) err << "cardova: no headless screen (" << screen.error() << "); screenshots will fail\n";
    ScriptRunner runner(host_, screen, out, err);
    // The first frame is drawn as a window would, so start-up costs what it costs there.
    host_.step(ScriptRunner::kStep);
    screen.draw(host_.engine().scene(), host_.engine().clock().now());
    // Starts at 1 because the step above already counted as a frame: with 3 frames asked for, two
    // more run here.
    if (options_.frames)
        for (int f = 1; f < *options_.frames && !host_.engine().quitRequested(); ++f) host_.step(ScriptRunner::kStep);
    // A driver on the other end of a pipe reads each dump before it sends its next line.
    if (streamsStandardInput(options_)) return runner.runStream(std::cin, "<stdin>");
    return runner.run(commands);
}

}  // namespace cardova::app
