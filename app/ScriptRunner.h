#pragma once
#include <chrono>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/HeadlessScreen.h"
#include "app/InputRouter.h"
#include "app/ScriptCommand.h"

namespace cardova::app {

// Plays a script against the game, stepping the clock 1/60 s at a time as
// fast as the machine allows. While the game shows it waits for work it
// started itself (see platform/WaitHold.h) the clock stands still, up to
// `holdLimit` of real time, so a script gives the same result on any
// machine. Dumps go to `out`, failures to `err`.
class ScriptRunner {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr std::chrono::seconds kHoldLimit{30};

    ScriptRunner(GameHost& host, HeadlessScreen& screen, std::ostream& out, std::ostream& err,
                 std::chrono::milliseconds holdLimit = kHoldLimit);

    // 0 when every line ran (or the game quit on the way); 1 at the first line
    // that could not be done, after saying why.
    int run(const std::vector<ScriptCommand>& commands);
    // Runs each line as it arrives, for a driver that answers what it sees;
    // as run, and 2 (after saying why) at a bad line.
    int runStream(std::istream& in, const std::string& source);

private:
    bool runOne(const ScriptCommand& c);
    bool fail(const ScriptCommand& c, const std::string& why);
    // One frame, once the game waits for nothing; false when it waited too long.
    bool step(const ScriptCommand& c);
    bool wait(const ScriptCommand& c, double seconds);

    GameHost& host_;
    HeadlessScreen& screen_;
    InputRouter input_;
    std::ostream& out_;
    std::ostream& err_;
    std::chrono::milliseconds holdLimit_;
};

}  // namespace cardova::app
