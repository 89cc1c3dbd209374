#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

#include "ProgramRun.h"
#include "platform/render/SdlHandles.h"

namespace {

using apptest::lastScreen;
using apptest::runCardova;
using apptest::TempDir;
using testing::HasSubstr;

// Mean difference per channel between two pictures over a canvas rectangle.
double regionDifference(SDL_Surface* a, SDL_Surface* b, SDL_Rect r) {
    platform::render::SurfacePtr ca(SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0));
    platform::render::SurfacePtr cb(SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0));
    double sum = 0;
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            Uint32 pa = static_cast<Uint32*>(ca->pixels)[y * ca->pitch / 4 + x];
            Uint32 pb = static_cast<Uint32*>(cb->pixels)[y * cb->pitch / 4 + x];
            for (int shift : {0, 8, 16}) sum += std::abs(static_cast<int>((pa >> shift) & 0xFF) - static_cast<int>((pb >> shift) & 0xFF));
            n += 3;
        }
    return n ? sum / n : 0;
}

TEST(ProgramTest, AHeadlessScriptPlaysAHandToItsSettlement) {
    TempDir dir;
    const std::string script =
        "# one hand, stood on the opening cards\n"
        "waitfor PlayButton\n"
        "press PlayButton\n"
        "wait 1\n"
        "screenshot before.png\n"
        "press DealButton\n"
        "wait 3\n"
        "press StandButton\n"
        "wait 5\n"
        "dump\n"
        "screenshot after.png\n";
    apptest::writeFile(dir / "hand.txt", script);
    auto run = runCardova(dir, "--headless --script hand.txt --seed 11 --data-dir data");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // The screen shows the player's result badge, and the coins it paid.
    std::string screen = lastScreen(run.out);
    const std::map<std::string, int> coinsAfter{{"Win", 2010}, {"Lost", 1980}, {"Draw", 2000}, {"Burst", 1980}};
    std::string badge;
    for (const auto& [name, paid] : coinsAfter)
        if (screen.find("picture " + name + " badge:") != std::string::npos) badge = name;
    ASSERT_FALSE(badge.empty()) << screen;
    const int coins = coinsAfter.at(badge);
    EXPECT_THAT(screen, HasSubstr("label \"" + std::to_string(coins) + "\""));
    EXPECT_THAT(screen, HasSubstr("picture "));  // the cards
    EXPECT_THAT(screen, HasSubstr("button DealButton"));

    // The saved store agrees.
    auto store = storetest::readRawStore(dir / "data" / "cardova.db");
    EXPECT_EQ(store["PLAYERCOIN"], std::to_string(coins));
    EXPECT_EQ(store["MATCHESPLAYED"], "1");

    // Both screenshots are PNGs of the window's size; where the cards lie the table changed.
    platform::render::SurfacePtr before(IMG_Load((dir / "before.png").string().c_str()));
    platform::render::SurfacePtr after(IMG_Load((dir / "after.png").string().c_str()));
    ASSERT_TRUE(before && after) << IMG_GetError();
    EXPECT_EQ(apptest::readBytes(dir / "after.png").substr(1, 3), "PNG");
    EXPECT_EQ(after->w, 540);
    EXPECT_EQ(after->h, 960);
    // Dealer's cards around canvas y 100, player's around y -300 (pixels: y = (960 - cy) / 2).
    EXPECT_GT(regionDifference(before.get(), after.get(), {240, 380, 60, 60}), 40);
    EXPECT_GT(regionDifference(before.get(), after.get(), {240, 600, 60, 60}), 40);
    // Far from the cards the felt is as it was.
    EXPECT_LT(regionDifference(before.get(), after.get(), {20, 500, 40, 40}), 1);
}

TEST(ProgramTest, TheSameSeedDealsTheSameHand) {
    TempDir dir;
    const std::string script = "waitfor PlayButton\npress PlayButton\nwait 1\npress DealButton\nwait 3\ndump\n";
    auto a = runCardova(dir, "--script - --seed 5 --data-dir a", script);
    auto b = runCardova(dir, "--script - --seed 5 --data-dir b", script);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_THAT(a.out, HasSubstr("picture"));
    EXPECT_EQ(a.out, b.out);
}

TEST(ProgramTest, TheTablesKeysPlayAHandExactlyAsItsButtonsDo) {
    TempDir dir;
    auto byButtons = runCardova(dir, "--script - --seed 21 --data-dir a",
                                "waitfor PlayButton\npress PlayButton\nwait 1\npress DealButton\nwait 3\npress StandButton\nwait 5\ndump\n");
    // Return deals, S stands; after the hand H and D find their buttons gone and do nothing.
    auto byKeys = runCardova(dir, "--script - --seed 21 --data-dir b",
                             "waitfor PlayButton\npress PlayButton\nwait 1\nkey Return\nwait 3\nkey S\nwait 5\nkey H\nkey D\ndump\n");
    ASSERT_EQ(byButtons.exitCode, 0) << byButtons.err;
    ASSERT_EQ(byKeys.exitCode, 0) << byKeys.err;
    EXPECT_THAT(byKeys.out, HasSubstr(" badge:"));
    // Two frames later (one per key), the same table.
    EXPECT_EQ(byKeys.out, byButtons.out);
}

TEST(ProgramTest, BadInputGivesAClearMessageAndAFailingExit) {
    TempDir dir;
    apptest::writeFile(dir / "bad.json", R"({"leaderboardId": 3})");
    apptest::writeFile(dir / "huge-number.json", R"({"probeAddress": "", "advertLoadSeconds": 1e999})");
    apptest::writeFile(dir / "big.json", "{" + std::string(2 * 1024 * 1024, ' ') + "}");
    struct Case {
        std::string args, input, message;
        int exitCode;
    };
    const Case cases[] = {
        {"--wobble", "", "cardova: unknown option \"--wobble\"", 2},
        {"--script missing.txt", "", "cardova: cannot read the script missing.txt", 2},
        {"--script -", "wait 1\npres DealButton\n", "cardova: <stdin>:2: unknown command \"pres\"", 2},
        {"--script - --data-dir d", "waitfor PlayButton\npress NoSuchButton\n",
         "line 2: press NoSuchButton: no object named NoSuchButton", 1},
        {"--script - --data-dir d", "waitfor PlayButton\npress DealButton\n", "line 2: press DealButton: DealButton is hidden", 1},
        {"--script - --data-dir d", "waitfor DealButton 1.5\n", "line 1: waitfor DealButton: DealButton was not shown within 1.5 s", 1},
        {"--script - --data-dir d", "press PlayButton\n", "line 1: press PlayButton: no object named PlayButton", 1},
        {"--script - --data-dir d", "screenshot /nonexistent/dir/x.png\n", "line 1: screenshot: cannot write", 1},
        {"--headless --config bad.json", "", "cardova: bad.json: \"leaderboardId\" must be a string", 2},
        // Settings files that are not settings: each is refused at once, by name.
        {"--headless --config huge-number.json", "", "cardova: huge-number.json: \"advertLoadSeconds\" cannot be read", 2},
        {"--headless --config big.json", "", "cardova: big.json: too large", 2},
        {"--headless --config /dev/zero", "", "cardova: /dev/zero: too large", 2},
        {"--headless --config /dev/urandom", "", "cardova: /dev/urandom: too large", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args + " / " + c.input);
        // Bounded, so a run that would read forever fails here instead of hanging.
        auto run = runCardova(dir, c.args, c.input, "timeout -s KILL 60");
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
}

TEST(ProgramTest, ARemoteSourceThatWouldBlockHoldsNeitherTheSplashNorTheExit) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);  // nobody ever writes to it
    apptest::writeFile(dir / "fifo.json",
                       R"({"probeAddress": "", "remoteSettingsSource": ")" + (dir / "pipe").string() + R"("})");
    const auto started = std::chrono::steady_clock::now();
    auto run = runCardova(dir, "--script - --data-dir d --config fifo.json", "waitfor PlayButton 4\nkey Escape\n",
                          "timeout -s KILL 30");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("is not a regular file"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15));
}

TEST(ProgramTest, TheBackKeyQuitsAndTheRestOfTheScriptIsSkipped) {
    TempDir dir;
    for (const char* script : {"waitfor PlayButton\nkey Escape\npress NoSuchButton\n", "key Escape\npress NoSuchButton\n"}) {
        SCOPED_TRACE(script);  // at home, and on the splash
        auto run = runCardova(dir, "--script - --data-dir d", script);
        EXPECT_EQ(run.exitCode, 0) << run.err;
    }
}

TEST(ProgramTest, TheSplashLeadsHomeWithinItsTwoSeconds) {
    TempDir dir;
    // At a quarter second the bar has grown a little; the home screen comes about two seconds in.
    auto run = runCardova(dir, "--script - --data-dir d", "wait 0.25\ndump\nwaitfor PlayButton 2.4\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto first = run.out.substr(0, run.out.find("--\n"));
    EXPECT_THAT(first, HasSubstr("label \"CARDOVA\""));
    EXPECT_THAT(first, testing::ContainsRegex("label \"[1-9][0-9]?%\""));
    EXPECT_THAT(first, testing::Not(HasSubstr("PlayButton")));
    EXPECT_THAT(lastScreen(run.out), HasSubstr("button PlayButton"));
    EXPECT_THAT(lastScreen(run.out), HasSubstr("label \"2000\""));  // the home panel has started
}

TEST(ProgramTest, VersionPrintsTheBuildsVersion) {
    TempDir dir;
    auto run = runCardova(dir, "--version");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "cardova 1.0.0\n");
}

TEST(ProgramTest, TheWindowGoesThroughTheSplashHomeAndQuitsCleanlyWithoutADisplay) {
    TempDir dir;
    // Well past the splash's two seconds at the display's rate; the home panels then create the player.
    auto run = runCardova(dir, "--frames 240 --data-dir d", "", "SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, testing::Not(HasSubstr("[error]")));
    auto store = storetest::readRawStore(dir / "d" / "cardova.db");
    EXPECT_EQ(store["PLAYERCOIN"], "2000");
    EXPECT_EQ(store["PLAYERNAME"], "Guest_User");
}

// The home screen waiting for the player: the window sleeps instead of
// drawing 60 frames a second. It logs what it did when it closes.
TEST(ProgramTest, AnIdleHomeScreenSleepsInTheWindow) {
    TempDir dir;
    apptest::writeFile(dir / "local.json", R"({"probeAddress": "http://127.0.0.1:9/", "remoteSettingsSource": ""})");
    // About 2.2 s of splash animate at the display's rate; the home screen after it is idle.
    // Ten seconds leave room for a slow start (a loaded machine, the sanitizer build).
    auto run = runCardova(dir, "--seconds 10 --data-dir d --config local.json", "", "SDL_VIDEODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int framesRun = -1, presented = -1, asleep = -1, total = -1;
    auto at = run.err.find("window: ");
    for (; at != std::string::npos; at = run.err.find("window: ", at + 1))
        if (std::sscanf(run.err.c_str() + at, "window: %d frames run, %d presented, %d ms asleep of %d ms", &framesRun,
                        &presented, &asleep, &total) == 4)
            break;
    ASSERT_GE(total, 9900) << run.err;
    // Awake at the display's rate it would have run about 600 frames; the splash takes about 140.
    EXPECT_LE(presented, 160);
    EXPECT_LE(framesRun, 200);
    EXPECT_GE(asleep, 5000);
}

}  // namespace
