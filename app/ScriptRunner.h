#pragma once
#include <ostream>
#include <vector>

#include "app/GameHost.h"
#include "app/HeadlessScreen.h"
#include "app/InputRouter.h"
#include "app/ScriptCommand.h"

namespace cardova::app {

// Plays a parsed script against the game, stepping the clock 1/60 s at a time
// as fast as the machine allows. Dumps go to `out`, failures to `err`.
class ScriptRunner {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    ScriptRunner(GameHost& host, HeadlessScreen& screen, std::ostream& out, std::ostream& err);

    // 0 when every line ran (or the game quit on the way); 1 at the first line
    // that could not be done, after saying why.
    int run(const std::vector<ScriptCommand>& commands);
    void wait(double seconds);

private:
    bool runOne(const ScriptCommand& c);
    bool fail(const ScriptCommand& c, const std::string& why);

    GameHost& host_;
    HeadlessScreen& screen_;
    InputRouter input_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace cardova::app
