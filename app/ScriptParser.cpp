/*
 * Turns script text into ScriptCommand values, checking each line's form before it can run.
 * parse() reads a whole stream, strips a byte-order mark from the first line and keeps the
 * commands for which parseLine() returns true. parseLine() can also be called line by line, since
 * it keeps no state between calls. Errors go through its fail lambda, which throws a ScriptError
 * with source and line number, so code after a failed check does not run.
 */
#include "app/ScriptParser.h"

#include <cmath>
#include <functional>

#include "platform/FloatText.h"

namespace cardova::app {
namespace {

// The result is a view into the same text, so that text must outlive it. Dropping \r lets files
// with Windows line ends parse alike.
std::string_view trim(std::string_view s) {
    const char* space = " \t\r\n";
    auto b = s.find_first_not_of(space);
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(space);
    return s.substr(b, e - b + 1);
}

// A script is a test, not a soak: an hour of game time is plenty.
constexpr double kMaxWait = 3600;

// How long `waitfor` gives an object to appear when the line names no time.
constexpr double kDefaultWaitFor = 10;

// What a message quotes of a line: a long one is cut (at a whole character) so the message stays readable.
constexpr std::size_t kMaxQuoted = 60;
std::string quoted(std::string_view text) {
    if (text.size() <= kMaxQuoted) return "\"" + std::string(text) + "\"";
    // text[60] exists here, as the text is longer than 60 bytes. If a two-byte character starts at
    // byte 59, byte 60 is its continuation, so the cut steps back to 59 and the character is left
    // out whole.
    std::size_t cut = kMaxQuoted;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(text.substr(0, cut)) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

// Seconds written as a plain number, at most an hour.
double secondsOf(std::string_view text, const std::string& command, const std::function<void(const std::string&)>& fail) {
    // Unreadable text becomes NaN, so one test refuses it along with infinities. The checks rely
    // on fail throwing. Both 0 and exactly 3600 pass.
    const double v = platform::readDouble(text).value_or(NAN);
    if (!std::isfinite(v))
        fail(command + ": " + quoted(text) + " is not a number of seconds");
    if (v < 0) fail(command + ": a negative time");
    if (v > kMaxWait) fail(command + ": more than an hour");
    return v;
}

// A name, or names joined by single slashes (A/B/C).
bool isNameOrPath(std::string_view s) {
    // The empty test must come first, as front() and back() need a character. "/A", "A/" and
    // "A//B" are refused.
    return !s.empty() && s.front() != '/' && s.back() != '/' && s.find("//") == std::string_view::npos;
}

bool endsWith(std::string_view s, std::string_view tail) {
    // The size is compared first, or the unsigned subtraction would wrap for a short s.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// out is untouched when this returns false, but may be half filled when it throws.
bool ScriptParser::parseLine(std::string_view raw, int number, const std::string& source, ScriptCommand& out) {
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') return false;
    auto fail = [&](const std::string& why) { throw ScriptError(source + ":" + std::to_string(number) + ": " + why); };
    auto gap = line.find_first_of(" \t");
    std::string_view word = line.substr(0, gap);
    // With no gap the line is one word; substr(npos) would throw std::out_of_range, hence the
    // test.
    std::string_view arg = gap == std::string_view::npos ? std::string_view{} : trim(line.substr(gap));

    out = ScriptCommand{};
    out.line = number;
    // The rest of the line with its inner spaces, so "type a  b" keeps both, though spaces at the
    // ends are gone. waitfor replaces it below.
    out.argument = std::string(arg);
    if (word == "press") {
        out.kind = ScriptCommand::Kind::Press;
        if (arg.empty()) fail("press needs a button name or path");
        if (arg.find_first_of(" \t") != std::string_view::npos) fail("press takes one name, not " + quoted(arg));
        if (!isNameOrPath(arg))
            fail("press: " + quoted(arg) + " is not a path of names like A/B/C");
    } else if (word == "key") {
        out.kind = ScriptCommand::Kind::Key;
        if (arg.empty()) fail("key needs a key name (Return, Space, H, Escape ...)");
        // SDL needs a null-terminated string, which the view arg is not.
        out.key = SDL_GetKeyFromName(out.argument.c_str());
        if (out.key == SDLK_UNKNOWN) fail("key: unknown key name " + quoted(arg));
    } else if (word == "wait") {
        out.kind = ScriptCommand::Kind::Wait;
        if (arg.empty()) fail("wait needs a number of seconds");
        out.seconds = secondsOf(arg, "wait", fail);
    } else if (word == "waitfor") {
        out.kind = ScriptCommand::Kind::WaitFor;
        if (arg.empty()) fail("waitfor needs an object name or path, and may give the most seconds to wait");
        auto space = arg.find_first_of(" \t");
        std::string_view name = arg.substr(0, space);
        if (!isNameOrPath(name))
            fail("waitfor: " + quoted(name) + " is not a path of names like A/B/C");
        // "waitfor Menu/Play 2.5" leaves Menu/Play here and 2.5 in seconds; without a number the
        // default of 10 stays.
        out.argument = std::string(name);
        out.seconds = kDefaultWaitFor;
        if (space != std::string_view::npos) {
            std::string_view rest = trim(arg.substr(space));
            if (rest.find_first_of(" \t") != std::string_view::npos)
                fail("waitfor takes a name and at most a number of seconds, not " + quoted(arg));
            out.seconds = secondsOf(rest, "waitfor", fail);
        }
    } else if (word == "screenshot") {
        out.kind = ScriptCommand::Kind::Screenshot;
        if (arg.empty()) fail("screenshot needs a file name");
        // Only all-lower or all-upper case passes; ".Png" is refused.
        if (!endsWith(arg, ".png") && !endsWith(arg, ".PNG")) fail("screenshot: " + quoted(arg) + " does not end in .png");
    } else if (word == "dump") {
        out.kind = ScriptCommand::Kind::Dump;
        if (!arg.empty()) fail("dump takes nothing after it");
    } else if (word == "type") {
        out.kind = ScriptCommand::Kind::Type;
        if (arg.empty()) fail("type needs the text to type");
    } else {
        fail("unknown command " + quoted(word) + " (press, key, wait, waitfor, screenshot, dump, type)");
    }
    return true;
}

std::string ScriptParser::withoutByteOrderMark(std::string line) {
    if (line.rfind(kByteOrderMark, 0) == 0) line.erase(0, kByteOrderMark.size());
    return line;
}

// One bad line throws away the whole list, so no command of a faulty script is returned.
std::vector<ScriptCommand> ScriptParser::parse(std::istream& in, const std::string& source) {
    std::vector<ScriptCommand> commands;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines count too, so the numbers in messages match the file.
        ++number;
        // trim() does not remove the mark, which would otherwise stick to the first word and make
        // it an unknown command.
        if (number == 1) line = withoutByteOrderMark(std::move(line));
        ScriptCommand c;
        if (parseLine(line, number, source, c)) commands.push_back(std::move(c));
    }
    return commands;
}

}  // namespace cardova::app
