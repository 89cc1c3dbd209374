// A script's clock against work the game started on its own: held while the
// game shows it waits, never past the limit; and a script on a pipe that
// answers what it sees.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "../platform/clients/LocalServer.h"
#include "ProgramRun.h"
#include "app/GameArt.h"
#include "app/GameHost.h"
#include "app/HeadlessScreen.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "platform/MainThread.h"
#include "platform/WaitHold.h"

namespace {

using apptest::lastScreen;
using apptest::runCardova;
using apptest::TempDir;
using cardova::app::ScriptRunner;
using testing::HasSubstr;
using testing::Not;
using namespace std::chrono_literals;

const std::string kLocal = std::string(CARDOVA_SOURCE_DIR) + "/scripts/services/local.json";

// Seed 11 deals a pair of kings against a seven: the hint works out the
// split on a worker.
TEST(ScriptClock, TheSplitHintsAdviceIsInAtTheNextFrameAndTheSameOnEveryRun) {
    const std::string script =
        "waitfor PlayButton\npress PlayButton\nwait 0.5\npress DealButton\nwait 4\npress HintButton\ndump\n"
        "wait 0.1\ndump\n";
    std::string first;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        TempDir dir;
        const auto r = runCardova(dir, "--script - --seed 11 --config '" + kLocal + "' --data-dir d", script);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ASSERT_THAT(r.out, HasSubstr("card:KING:Hearts"));
        ASSERT_THAT(r.out, HasSubstr("label \"THINKING\""));  // the frame of the press
        const std::string screen = lastScreen(r.out);
        EXPECT_THAT(screen, Not(HasSubstr("THINKING")));
        EXPECT_THAT(screen, HasSubstr("button HintButton\n"));
        EXPECT_THAT(screen, HasSubstr("SPLIT"));
        if (run == 0) first = screen;
        EXPECT_EQ(screen, first);
    }
}

// Each move is rated on a worker; the hand's record is complete in the
// store the frame the hand is settled, however long the rating takes.
TEST(ScriptClock, AHandsRecordIsSavedWithItsRatingEvenWhenTheScriptEndsAtOnce) {
    TempDir dir;
    const auto r = runCardova(dir, "--script - --seed 11 --config '" + kLocal + "' --data-dir d",
                              "waitfor PlayButton\npress PlayButton\nwait 0.5\npress DealButton\nwait 4\n"
                              "press StandButton\nwait 4\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir / "d" / "cardova.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT moves, moves_matched FROM hand_history", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    EXPECT_EQ(sqlite3_column_type(st, 1), SQLITE_INTEGER) << "saved before its rating was in";
    EXPECT_EQ(sqlite3_column_int(st, 1), 1);  // standing on 20 against a 7 is the best move
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// The splash holds for the fetch: with the clock held while it is in
// flight, the home screen comes within the splash's own time, adverts on.
TEST(ScriptClock, ASlowRemoteSettingsFetchHoldsTheClockNotTheScript) {
    clienttest::LocalServer server;
    server.slowFor = 1500ms;
    server.slowBody = R"({"EnableAd": true, "Version": "0.1"})";
    TempDir dir;
    apptest::writeFile(dir / "slow.json", R"({"remoteSettingsSource": ")" + server.url("/slow") +
                                              R"(", "probeAddress": "", "playerName": "Ann"})");
    const auto started = std::chrono::steady_clock::now();
    const auto r = runCardova(dir, "--script - --seed 3 --config slow.json --data-dir d",
                              "waitfor PlayButton 4\nwait 1.5\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_GE(std::chrono::steady_clock::now() - started, 1500ms);
    EXPECT_THAT(lastScreen(r.out), HasSubstr("label \"Free coins every day: open the daily offer!\""));
}

// The runner in this process, over an empty scene, with a short limit.
class HeldRunner : public ::testing::Test {
protected:
    HeldRunner() {
        setup.settings.remoteSettingsSource = "";
        setup.settings.probeAddress = "";
        options.dataDir = dir / "data";
    }
    int play(ScriptRunner& runner, const std::string& script) {
        std::istringstream in(script);
        return runner.run(cardova::app::ScriptParser::parse(in, "test"));
    }

    TempDir dir;
    cardova::app::Options options;
    cardova::app::GameHost::Setup setup;
    std::ostringstream out, err;
};

TEST_F(HeldRunner, WhatAWorkerPostsIsDeliveredWhileTheClockStandsAndPastTheLimitTheScriptStops) {
    cardova::app::GameHost host(options, std::move(setup));
    host.engine().buildScene("Empty", [](platform::Scene&) {});
    cardova::app::GameArt art;
    cardova::app::HeadlessScreen screen(art, 108, 192);
    ScriptRunner runner(host, screen, out, err, 300ms);

    auto hold = std::make_shared<platform::WaitHold>("the test's answer");
    std::thread worker([hold] {
        std::this_thread::sleep_for(100ms);
        platform::postToMainThread([hold] { hold->release(); });
    });
    const double before = host.engine().clock().now();
    EXPECT_EQ(play(runner, "wait 0.5\n"), 0) << err.str();
    worker.join();
    EXPECT_NEAR(host.engine().clock().now() - before, 0.5, 1e-6);  // held, not skipped

    platform::WaitHold never("the test's second answer");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(play(runner, "\nwait 0.5\n"), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
    EXPECT_EQ(err.str(), "line 2: the game waited 0.3 s of real time for the test's second answer; the script stops\n");
}

// The program with a pipe on both ends: a driver that sends its next line
// only after reading the last dump.
class Driven {
public:
    explicit Driven(const TempDir& dir) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            for (int fd : {in[0], in[1], out[0], out[1], null}) close(fd);
            if (chdir(dir.path().c_str()) != 0) _exit(120);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            execl(CARDOVA_BINARY, CARDOVA_BINARY, "--script", "-", "--seed", "3", "--config", kLocal.c_str(),
                  "--data-dir", "d", static_cast<char*>(nullptr));
            _exit(121);
        }
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    ~Driven() {
        closeInput();
        if (from_ >= 0) close(from_);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Driven(const Driven&) = delete;
    Driven& operator=(const Driven&) = delete;

    void send(const std::string& lines) {
        if (write(to_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) ADD_FAILURE() << "write";
    }
    void closeInput() {
        if (to_ >= 0) close(to_);
        to_ = -1;
    }
    // The next dump, read up to its "--" line; empty when none comes within 10 s.
    std::string nextDump() {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (true) {
            if (auto end = buffer_.find("\n--\n"); end != std::string::npos) {
                std::string dump = buffer_.substr(0, end + 1);
                buffer_.erase(0, end + 4);
                return dump;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left <= 0ms) return {};
            pollfd p{from_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
            char chunk[4096];
            const ssize_t n = read(from_, chunk, sizeof chunk);
            if (n <= 0) return {};
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    int exitCode() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    std::string buffer_;
};

TEST(ScriptOnAPipe, EachLineRunsAsItArrivesAndEachDumpReachesTheDriverAtOnce) {
    TempDir dir;
    Driven game(dir);
    game.send("waitfor PlayButton\ndump\n");
    const std::string home = game.nextDump();
    ASSERT_THAT(home, HasSubstr("button HelpButton")) << "no dump before the input ended";
    // The next line is picked from what was seen.
    game.send("press HelpButton\nwait 0.6\ndump\n");
    EXPECT_THAT(game.nextDump(), HasSubstr("label \"HELP\""));
    game.send("press NoSuchButton\n");
    game.closeInput();
    EXPECT_EQ(game.exitCode(), 1);
}

}  // namespace
