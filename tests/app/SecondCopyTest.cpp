// Two copies of the game on one data folder: the second one says so and
// leaves without touching anything.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using apptest::TempDir;

const char* kLocalConfig =
    "{\"storeLink\": \"\", \"storeWebLink\": \"\", \"feedbackAddress\": \"\", \"privacyPolicyUrl\": \"\","
    " \"termsUrl\": \"\", \"probeAddress\": \"http://127.0.0.1:9/\", \"leaderboardId\": \"local\","
    " \"remoteSettingsSource\": \"\"}";

// Every file of the folder with its bytes.
std::map<std::string, std::string> contents(const fs::path& dir) {
    std::map<std::string, std::string> out;
    if (!fs::exists(dir)) return out;  // not made yet
    for (const auto& e : fs::directory_iterator(dir)) out[e.path().filename().string()] = apptest::readBytes(e.path());
    return out;
}

// The game in its window (a dummy video driver), started and stopped by the test.
class RunningCopy {
public:
    RunningCopy(const TempDir& dir, const fs::path& data) {
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            const std::string config = (dir / "local.json").string();
            ::execl(CARDOVA_BINARY, CARDOVA_BINARY, "--data-dir", data.c_str(), "--config", config.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~RunningCopy() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    bool running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_ = -1;
};

TEST(SecondCopy, SaysTheGameIsAlreadyRunningOnTheFolderAndTouchesNothing) {
    TempDir dir;
    apptest::writeFile(dir / "local.json", kLocalConfig);
    const fs::path data = dir / "data";
    RunningCopy first(dir, data);
    // The first copy writes its keys once the home screen is up (after the
    // splash); from then on, idle at home, its files stay as they are.
    auto before = contents(data);
    for (int settled = 0, i = 0; settled < 4 && i < 150; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        auto now = contents(data);
        settled = now == before && fs::exists(data / "cardova.db") ? settled + 1 : 0;
        before = std::move(now);
    }
    ASSERT_TRUE(first.running());
    ASSERT_TRUE(fs::exists(data / "cardova.db"));

    apptest::writeFile(dir / "hand.txt", "press PlayButton\nwait 1\npress DealButton\nwait 3\npress StandButton\nwait 5\n");
    auto second = apptest::runCardova(dir, "--headless --script hand.txt --seed 3 --data-dir data --config local.json");
    EXPECT_NE(second.exitCode, 0);
    EXPECT_THAT(second.err, testing::HasSubstr("already running"));
    EXPECT_THAT(second.err, testing::HasSubstr(data.string()));
    const auto after = contents(data);
    for (const auto& [name, bytes] : after)
        EXPECT_TRUE(before.count(name) && before.at(name) == bytes) << "the second copy changed or made " << name;
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(first.running());
}

}  // namespace
