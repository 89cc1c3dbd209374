/*
 * Turns the command line into an Options value; the first bad argument ends the work with a
 * UsageError. The loop in parse() handles one option at a time and fetches its value through a
 * lambda that moves the shared index on, while number() checks the whole numbers. The length of a
 * headless run is settled after the loop, because --headless or --script may come later than
 * --seconds.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

#include "platform/FloatText.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace cardova::app {
namespace {

// The whole text must be the number: from_chars reports missing digits or overflow in ec, and the
// end check refuses "12abc". Leading spaces and a plus sign fail, as does a minus sign when T is
// unsigned.
template <class T>
T number(const std::string& option, const std::string& text, T min) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min)
        throw UsageError(option + ": \"" + text + "\" is not a whole number of at least " + std::to_string(min));
    return value;
}

}  // namespace

const char* Options::usage() {
    return "usage: cardova [options]\n"
           "  --headless           run without a window (needs --script or --frames)\n"
           "  --script FILE        play a script headless (\"-\" reads standard input)\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds (headless: S seconds of game time)\n"
           "  --data-dir DIR       keep the saved game in DIR/cardova.db\n"
           "  --seed N             a fixed seed for the shuffle\n"
           "  --config FILE        deployment settings (JSON)\n"
           "  --size WxH           window or screenshot size in pixels (default 540x960)\n"
           "  --version            print the version and stop\n"
           "  --help               this text\n";
}

std::filesystem::path Options::dataFolder() const { return dataDir ? *dataDir : platform::defaultDataDirectory(); }

// A repeated option overwrites the earlier value. --help does not end the loop, so a bad option
// after it still throws.
Options Options::parse(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // arg stays bound to the option when i moves on, so messages name the option and not its
        // value.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size() || args[i + 1].empty()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--script") {
            o.script = value();
            o.headless = true;
        } else if (arg == "--frames") {
            o.frames = number<int>(arg, value(), 0);
        } else if (arg == "--seconds") {
            const std::string& v = value();
            const double s = platform::readDouble(v).value_or(0);
            // Unreadable text has become 0 and fails here; the negated test refuses NaN too. The
            // upper bound keeps the later count at 60,000,000 frames, which fits an int.
            if (!(s > 0) || s > 1e6)
                throw UsageError("--seconds: \"" + v + "\" is not a number of seconds above 0");
            o.seconds = s;
        } else if (arg == "--data-dir") {
            o.dataDir = value();
        } else if (arg == "--seed") {
            o.seed = number<std::uint64_t>(arg, value(), 0);
        } else if (arg == "--config") {
            o.config = value();
        } else if (arg == "--size") {
            const std::string& v = value();
            // 540x960 splits into 540 and 960; 540x960x2 leaves "960x2", which number() refuses.
            auto x = v.find('x');
            if (x == std::string::npos) throw UsageError("--size: \"" + v + "\" is not WIDTHxHEIGHT");
            o.width = number<int>(arg, v.substr(0, x), 64);
            o.height = number<int>(arg, v.substr(x + 1), 64);
            if (o.width > 8192 || o.height > 8192) throw UsageError("--size: at most 8192x8192");
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else {
            throw UsageError("unknown option \"" + arg + "\"");
        }
    }
    // Headless, a second is 60 frames of the fixed step.
    if (o.headless && o.seconds && !o.frames) o.frames = static_cast<int>(std::ceil(*o.seconds * 60 - 1e-9));
    // Two seconds of game time. An explicit --frames 0 counts as set and stays 0.
    if (o.headless && o.script.empty() && !o.frames) o.frames = 120;
    return o;
}

}  // namespace cardova::app
