/*
 * Feeds good and bad input to three readers: script lines, command-line arguments and deployment
 * settings in JSON. Each reader reports bad input by throwing its own exception type, and the
 * tables pair an input with the message expected from it. The tests of good input check the parsed
 * fields, including the defaults that stay when something is not given. Messages are compared as
 * text, so rewording one in a parser means changing its row here.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/DeploymentSettings.h"
#include "app/Options.h"
#include "app/ScriptParser.h"

namespace {

using platform::DeploymentSettings;
using cardova::app::Options;
using cardova::app::ScriptCommand;
using cardova::app::ScriptError;
using cardova::app::ScriptParser;
using platform::SettingsError;
using cardova::app::UsageError;

// Parses one line under a fixed file name and line number, which is why the expected messages
// begin with "hand.txt:7:". An accepted line gives an empty string, which equals none of the
// expected messages, so wrongly accepted input fails the comparison. Only ScriptError is caught;
// another exception type would end the test.
std::string errorOf(const std::string& line) {
    ScriptCommand c;
    try {
        ScriptParser::parseLine(line, 7, "hand.txt", c);
    } catch (const ScriptError& e) {
        return e.what();
    }
    return "";
}

TEST(ScriptParserTest, BadLinesSayWhereAndWhat) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Messages quote the offending part, not always the whole line: "wait 2s" reports "2s", while
    // "waitfor PlayButton 5 6" reports everything after the command. The upper limit for wait is
    // an hour, so 7200 seconds is refused although it is a valid number.
    const Case cases[] = {
        {"prss DealButton", "hand.txt:7: unknown command \"prss\" (press, key, wait, waitfor, screenshot, dump, type)"},
        {"press", "hand.txt:7: press needs a button name or path"},
        {"press Deal Button", "hand.txt:7: press takes one name, not \"Deal Button\""},
        {"press A//B", "hand.txt:7: press: \"A//B\" is not a path of names like A/B/C"},
        {"press /A", "hand.txt:7: press: \"/A\" is not a path of names like A/B/C"},
        {"key", "hand.txt:7: key needs a key name (Return, Space, H, Escape ...)"},
        {"key Hyperspace", "hand.txt:7: key: unknown key name \"Hyperspace\""},
        {"wait", "hand.txt:7: wait needs a number of seconds"},
        {"wait soon", "hand.txt:7: wait: \"soon\" is not a number of seconds"},
        {"wait 2s", "hand.txt:7: wait: \"2s\" is not a number of seconds"},
        {"wait -1", "hand.txt:7: wait: a negative time"},
        {"wait 7200", "hand.txt:7: wait: more than an hour"},
        {"screenshot", "hand.txt:7: screenshot needs a file name"},
        {"screenshot table.jpg", "hand.txt:7: screenshot: \"table.jpg\" does not end in .png"},
        {"dump now", "hand.txt:7: dump takes nothing after it"},
        {"type", "hand.txt:7: type needs the text to type"},
        {"waitfor", "hand.txt:7: waitfor needs an object name or path, and may give the most seconds to wait"},
        {"waitfor PlayButton soon", "hand.txt:7: waitfor: \"soon\" is not a number of seconds"},
        {"waitfor PlayButton -2", "hand.txt:7: waitfor: a negative time"},
        {"waitfor PlayButton 5 6", "hand.txt:7: waitfor takes a name and at most a number of seconds, not \"PlayButton 5 6\""},
        {"waitfor A//B", "hand.txt:7: waitfor: \"A//B\" is not a path of names like A/B/C"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.line), c.message) << c.line;
}

TEST(ScriptParserTest, ReadsEveryCommandAndSkipsBlanksAndComments) {
    // Eleven lines, of which the comment and the blank give no command, leaving nine. The input
    // also carries spaces around a command and a carriage return after 2.5, neither of which may
    // end up in an argument or spoil a number.
    std::istringstream in(
        "# a hand\n"
        "\n"
        "  press GamePlayScreen/Controls/DealButton  \n"
        "key Return\n"
        "key H\n"
        "wait 2.5\r\n"
        "type Ann Lee\n"
        "screenshot out/table.png\n"
        "dump\n"
        "waitfor PlayButton\n"
        "waitfor HomeScreen/PlayButton 2.5\n");
    auto commands = ScriptParser::parse(in, "hand.txt");
    // Asserted, not just expected, because the lines below index up to 8 and would read past the
    // end of a shorter list.
    ASSERT_EQ(commands.size(), 9u);
    using K = ScriptCommand::Kind;
    EXPECT_EQ(commands[0].kind, K::Press);
    EXPECT_EQ(commands[0].argument, "GamePlayScreen/Controls/DealButton");
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].key, SDLK_RETURN);
    // SDL names its letter keycodes in lower case, so the script's "H" is the plain h key with no
    // shift implied.
    EXPECT_EQ(commands[2].key, SDLK_h);
    EXPECT_EQ(commands[3].kind, K::Wait);
    EXPECT_DOUBLE_EQ(commands[3].seconds, 2.5);
    // Text to type keeps its inner space, whereas press refuses an argument of two words.
    EXPECT_EQ(commands[4].argument, "Ann Lee");
    EXPECT_EQ(commands[5].argument, "out/table.png");
    EXPECT_EQ(commands[6].kind, K::Dump);
    EXPECT_EQ(commands[6].line, 9);
    EXPECT_EQ(commands[7].kind, K::WaitFor);
    EXPECT_EQ(commands[7].argument, "PlayButton");
    EXPECT_DOUBLE_EQ(commands[7].seconds, 10);  // the default
    EXPECT_EQ(commands[8].argument, "HomeScreen/PlayButton");
    EXPECT_DOUBLE_EQ(commands[8].seconds, 2.5);
}

TEST(ScriptParserTest, TheFirstBadLineStopsTheWholeScript) {
    std::istringstream in("press DealButton\nwait 1\nwiat 2\n");
    try {
        ScriptParser::parse(in, "s.txt");
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(), "s.txt:3: unknown command \"wiat\" (press, key, wait, waitfor, screenshot, dump, type)");
    }
}

TEST(OptionsTest, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // A value that is present but empty counts as missing, as with --data-dir. "-4" is taken as
    // the value of --seed, not as another option, and then refused. For "20x30" the message quotes
    // only "20", the side that is checked first against the minimum of 64.
    const Case cases[] = {
        {{"--fly"}, "unknown option \"--fly\""},
        {{"--script"}, "--script needs a value"},
        {{"--seed", "abc"}, "--seed: \"abc\" is not a whole number of at least 0"},
        {{"--seed", "-4"}, "--seed: \"-4\" is not a whole number of at least 0"},
        {{"--frames", "1.5"}, "--frames: \"1.5\" is not a whole number of at least 0"},
        {{"--size", "540"}, "--size: \"540\" is not WIDTHxHEIGHT"},
        {{"--size", "20x30"}, "--size: \"20\" is not a whole number of at least 64"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--seconds", "0"}, "--seconds: \"0\" is not a number of seconds above 0"},
        {{"--seconds", "2s"}, "--seconds: \"2s\" is not a number of seconds above 0"},
    };
    for (const auto& c : cases) {
        try {
            Options::parse(c.args);
            // Reached only when parse did not throw; it records the failure and lets the remaining
            // rows run.
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const UsageError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(OptionsTest, ReadsTheRunnersOptions) {
    Options o = Options::parse({"--script", "-", "--seed", "42", "--data-dir", "/tmp/x", "--config", "c.json",
                                "--size", "720x1280"});
    // --headless is not among the arguments: giving a script is enough to turn it on.
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_EQ(o.config, std::filesystem::path("c.json"));
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    // Frames stays unset for a script, so the 120-frame default of a plain headless run does not
    // cut it short.
    EXPECT_FALSE(o.frames);

    EXPECT_FALSE(o.version);
    EXPECT_TRUE(Options::parse({"--version"}).version);

    Options plain = Options::parse({"--headless"});
    EXPECT_EQ(plain.frames, 120);  // a plain headless run ends by itself
    // 2.5 × 60 = 150, which replaces the default of 120.
    EXPECT_EQ(Options::parse({"--headless", "--seconds", "2.5"}).frames, 150);  // game seconds at 60 frames
    Options timed = Options::parse({"--seconds", "2.5"});
    EXPECT_EQ(timed.seconds, 2.5);
    EXPECT_FALSE(timed.frames);  // the window counts real seconds
    Options window = Options::parse({});
    EXPECT_FALSE(window.headless);
    EXPECT_EQ(window.width, 540);
    EXPECT_EQ(window.height, 960);
}

TEST(DeploymentSettingsTest, AFileReplacesOnlyWhatItNames) {
    // Names two settings only; the others must keep the values a default-constructed
    // DeploymentSettings has.
    DeploymentSettings s = DeploymentSettings::fromJson(
        R"({"feedbackAddress": "help@example.org", "remoteSettingsSource": "remote.json"})", "deploy.json");
    EXPECT_EQ(s.feedbackAddress, "help@example.org");
    EXPECT_EQ(s.remoteSettingsSource, "remote.json");
    EXPECT_EQ(s.leaderboardId, DeploymentSettings{}.leaderboardId);
    EXPECT_FALSE(s.probeAddress.empty());
}

TEST(DeploymentSettingsTest, BadFilesSayWhatIsWrong) {
    struct Case {
        const char* json;
        const char* starts;
    };
    // An unknown key is an error, so a misspelling such as "storLink" is reported instead of
    // leaving the default silently in place. Only the start of each message is listed, which
    // leaves room for further detail after it.
    const Case cases[] = {
        {"{\"storeLink\": ", "deploy.json: not valid JSON"},
        {"[1, 2]", "deploy.json: the settings must be a JSON object"},
        {R"({"storLink": "x"})", "deploy.json: unknown setting \"storLink\""},
        {R"({"leaderboardId": 5})", "deploy.json: \"leaderboardId\" must be a string"},
    };
    for (const auto& c : cases) {
        try {
            DeploymentSettings::fromJson(c.json, "deploy.json");
            ADD_FAILURE() << c.json << ": accepted";
        } catch (const SettingsError& e) {
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means the message begins with the expected text; otherwise rfind gives npos.
            EXPECT_EQ(std::string(e.what()).rfind(c.starts, 0), 0u) << e.what();
        }
    }
    // A file that cannot be opened raises the same exception type as bad content, so one handler
    // covers both.
    EXPECT_THROW(DeploymentSettings::load("/nonexistent/deploy.json"), SettingsError);
}

}  // namespace
