/*
 * Plays the headless script of each service through the real program and checks what it printed. A
 * table pairs a script with a settings file and with the texts its output must and must not hold.
 * One loop takes each case in a fresh temporary folder, starts the program there, and reads the
 * captured output only after a clean exit. Two services also leave traces outside that output,
 * which are checked by name at the end of the loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

using apptest::TempDir;

const std::string kScripts = std::string(CARDOVA_SOURCE_DIR) + "/scripts/services/";

// script is a file name without its ending; the loop adds the folder and ".txt".
struct ScriptCase {
    const char* script;
    const char* config;  // a file of scripts/services
    // A "--" entry is the line that ends a dump, so what follows it must come from a later dump:
    // "label \"3000\"" counts only after the first screen has closed.
    std::vector<std::string> shown;    // in the output, in this order
    std::vector<std::string> notShown;
};

// The services' headless scripts of the README, played by the real program.
TEST(ServiceScripts, EachScriptPlaysItsServiceToTheEnd) {
    const ScriptCase cases[] = {
        {"remote-settings", "local.json", {"label \"Free coins every day: open the daily offer!\""}, {}},
        {"adverts-off", "adverts-off.json", {"button WatchButton", "label \"Videos are switched off for now\""},
         {"Free coins every day"}},
        {"daily-offer", "local.json", {"label \"Reward earned!\"", "--", "label \"3000\""}, {}},
        {"shop", "local.json",
         {"label \"2000\"", "button ShopFreeCoinsButton", "--", "label \"CONGRATULATIONS! 1000 COINS\"", "button CollectButton", "--",
          "label \"3000\""},
         {}},
        {"leaderboard", "local.json", {"label \"SCORE\"", "label \"Guest_User\"", "label \"1980\""}, {}},
        {"leaderboard-signed-out", "signed-out.json",
         {"button LeaderboardButton (not interactive)", "label \"Sign in from SOCIAL to see the leaderboard\"", "--",
          "label \"DISCONNECTED\""},
         {"label \"SCORE\""}},
        {"social", "local.json",
         {"label \"Share Cardova!\"", "Get the Cardova app from the link below.", "--", "label \"DISCONNECTED\""},
         {}},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.script);
        TempDir dir;
        const std::string config = kScripts + c.config;
        const auto run = apptest::runCardova(dir, "--headless --seed 3 --script '" + kScripts + c.script +
                                                      ".txt' --config '" + config + "' --data-dir '" +
                                                      dir.path().string() + "'");
        // An assert here ends the whole test, so the cases after a failed one are not played.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::size_t at = 0;
        for (const std::string& s : c.shown) {
            at = run.out.find(s, at);
            ASSERT_NE(at, std::string::npos) << s << "\n" << run.out;
        }
        // Searched from the start of the output, so the text may appear in no dump at all.
        for (const std::string& s : c.notShown) EXPECT_EQ(run.out.find(s), std::string::npos) << s;
        // The link is reported on the error stream, which the table's texts are never compared
        // with.
        if (std::string(c.script) == "social") {
            EXPECT_NE(run.err.find("open link: mailto:feedback@cardova.example?subject=Feedback"), std::string::npos);
        }
        if (std::string(c.script) == "daily-offer") {
            EXPECT_TRUE(std::filesystem::exists(dir / "daily-offer-collect.png"));
        }
    }
}

}  // namespace
