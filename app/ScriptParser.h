#pragma once
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptCommand.h"

namespace cardova::app {

// A script line that cannot be run: "script.txt:4: wait needs a number of seconds".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a headless script: one command a line, blank lines and # comments skipped.
//   press NAME|PATH   key KEYNAME   wait SECONDS   waitfor NAME|PATH [SECONDS]
//   screenshot FILE.png   dump   type TEXT
class ScriptParser {
public:
    static std::vector<ScriptCommand> parse(std::istream& in, const std::string& source);
    // False for a line with nothing to do (blank or a comment); a bad line throws ScriptError.
    static bool parseLine(std::string_view line, int number, const std::string& source, ScriptCommand& out);
    // A first line without the byte-order mark some editors start a UTF-8 file with.
    static std::string withoutByteOrderMark(std::string line);
};

}  // namespace cardova::app
