#include "app/ScriptRunner.h"

#include <cmath>
#include <sstream>
#include <thread>

#include "app/ButtonLocator.h"
#include "app/ScreenDump.h"
#include "app/ScriptParser.h"
#include "app/VisibleScreen.h"
#include "platform/WaitHold.h"

namespace cardova::app {
namespace {

// Shown by the same rule as the dump and presses; a holder of other things
// (no size of its own) counts once it is active and not shrunk to nothing.
bool isShown(const platform::Scene& scene, const platform::GameObject& obj) {
    if (!obj.activeInHierarchy()) return false;
    platform::Vec3 scale = obj.lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    if (obj.size().x <= 0 || obj.size().y <= 0) return true;
    return VisibleScreen(scene).unseen(obj) == Unseen::No;
}

}  // namespace

ScriptRunner::ScriptRunner(GameHost& host, HeadlessScreen& screen, std::ostream& out, std::ostream& err,
                           std::chrono::milliseconds holdLimit)
    : host_(host), screen_(screen), input_(host.engine()), out_(out), err_(err), holdLimit_(holdLimit) {}

int ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    for (const auto& c : commands) {
        if (host_.engine().quitRequested()) return 0;
        if (!runOne(c)) return 1;
    }
    return 0;
}

int ScriptRunner::runStream(std::istream& in, const std::string& source) {
    std::string line;
    for (int number = 1; !host_.engine().quitRequested() && std::getline(in, line); ++number) {
        ScriptCommand c;
        try {
            if (number == 1) line = ScriptParser::withoutByteOrderMark(line);
            if (!ScriptParser::parseLine(line, number, source, c)) continue;
        } catch (const ScriptError& e) {
            err_ << "cardova: " << e.what() << '\n';
            return 2;
        }
        if (!runOne(c)) return 1;
    }
    return 0;
}

bool ScriptRunner::step(const ScriptCommand& c) {
    platform::GameWaits& waits = platform::gameWaits();
    if (waits.any()) {
        // Held: what the workers have posted is delivered as the frame would,
        // without the clock moving, until the game waits no more.
        const auto start = std::chrono::steady_clock::now();
        platform::MainThreadQueue& posted = host_.engine().mainThread();
        posted.drain();
        while (waits.any()) {
            if (std::chrono::steady_clock::now() - start >= holdLimit_) {
                std::ostringstream secs;
                secs << std::chrono::duration<double>(holdLimit_).count();
                return fail(c, "the game waited " + secs.str() + " s of real time for " + waits.oldest() +
                                   "; the script stops");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            posted.drain();
        }
    }
    host_.step(kStep);
    return true;
}

bool ScriptRunner::wait(const ScriptCommand& c, double seconds) {
    auto frames = static_cast<long>(std::lround(seconds / kStep));
    for (long i = 0; i < frames && !host_.engine().quitRequested(); ++i)
        if (!step(c)) return false;
    return true;
}

bool ScriptRunner::fail(const ScriptCommand& c, const std::string& why) {
    err_ << "line " << c.line << ": " << why << '\n';
    return false;
}

bool ScriptRunner::runOne(const ScriptCommand& c) {
    platform::Engine& engine = host_.engine();
    switch (c.kind) {
        case ScriptCommand::Kind::Press: {
            // Delivered in the next frame's input phase, as a tap is.
            std::string why = "the press was not delivered";
            bool pressed = false;
            input_.press(c.argument, [&](ButtonLocator::Outcome outcome, const std::string& words) {
                pressed = outcome == ButtonLocator::Outcome::Pressed;
                why = words;
            });
            if (!step(c)) return false;
            return pressed || fail(c, "press " + c.argument + ": " + why);
        }
        case ScriptCommand::Kind::Key:
            // Held for one frame, so the game sees it go down and come up.
            input_.keyDown(c.key);
            if (!step(c)) return false;
            input_.keyUp(c.key);
            return true;
        case ScriptCommand::Kind::Type:
            if (!input_.editing()) return fail(c, "type: no input field is being edited");
            input_.text(c.argument);
            return step(c);
        case ScriptCommand::Kind::Wait: return wait(c, c.seconds);
        case ScriptCommand::Kind::WaitFor: {
            const auto frames = static_cast<long>(std::lround(c.seconds / kStep));
            for (long i = 0;; ++i) {
                if (const platform::GameObject* obj = ButtonLocator::find(engine.scene(), c.argument); obj && isShown(engine.scene(), *obj)) {
                    // One frame with it shown, so what a scene change just built has first run.
                    return step(c);
                }
                if (i >= frames) break;
                if (engine.quitRequested()) return true;  // the game ended: the script ends with it
                if (!step(c)) return false;
            }
            std::ostringstream secs;
            secs << c.seconds;
            return fail(c, "waitfor " + c.argument + ": " + c.argument + " was not shown within " + secs.str() + " s");
        }
        case ScriptCommand::Kind::Dump:
            out_ << dumpScreen(engine.scene()) << "--\n";
            out_.flush();
            return true;
        case ScriptCommand::Kind::Screenshot:
            if (!screen_.ok()) return fail(c, "screenshot: " + screen_.error());
            if (!screen_.screenshot(engine.scene(), engine.clock().now(), c.argument))
                return fail(c, "screenshot: " + screen_.error());
            return true;
    }
    return true;
}

}  // namespace cardova::app
