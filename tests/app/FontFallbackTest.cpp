/*
 * Builds temporary font folders holding a chosen few DejaVu faces and checks which face is given
 * for a weight and width, what is logged, and that text still draws. One test asks a FontCache
 * directly; the other runs the whole program and searches its output. Both point the font lookup
 * at the folder through CARDOVA_FONT_DIR, which has to be set before the cache is built or the
 * program starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../platform/EngineFixture.h"
#include "ProgramRun.h"
#include "platform/render/FontCache.h"

namespace {

namespace fs = std::filesystem;
using apptest::TempDir;

// The tests need these files on the machine: copy_file throws when a source is absent, and the
// second case also copies a condensed face, which is not among kCoreFaces.
const fs::path kDejaVu = "/usr/share/fonts/truetype/dejavu";

// A font folder holding only the named faces, copied from the system's.
void keepOnly(const TempDir& dir, const std::vector<std::string>& faces) {
    for (const std::string& face : faces) fs::copy_file(kDejaVu / face, dir / face);
}

// The faces fonts-dejavu-core installs: no condensed ones.
const std::vector<std::string> kCoreFaces{"DejaVuSans.ttf",     "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
                                          "DejaVuSansMono-Bold.ttf", "DejaVuSerif.ttf",  "DejaVuSerif-Bold.ttf"};

// True when the text drew at least one visible pixel.
bool draws(TTF_Font* font, const char* text) {
    // Blended text comes as a 32-bit surface with a transparent background, so a pixel can be read
    // as one Uint32, and alpha above zero means a glyph touched it.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (!s) return false;
    bool seen = false;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h && !seen; ++y) {
        // The pitch is in bytes and may be more than the width needs, so the row start is found
        // from pitch / 4 and not from w.
        const auto* row = static_cast<const Uint32*>(s->pixels) + y * (s->pitch / 4);
        for (int x = 0; x < s->w && !seen; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            seen = a > 0;
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return seen;
}

// Keeps CARDOVA_FONT_DIR set for its own lifetime; copying is barred because the first copy
// destroyed would unset the variable for the rest.
class FontFolder {
public:
    explicit FontFolder(const TempDir& dir) { setenv("CARDOVA_FONT_DIR", dir.path().c_str(), 1); }
    ~FontFolder() { unsetenv("CARDOVA_FONT_DIR"); }
    FontFolder(const FontFolder&) = delete;
    FontFolder& operator=(const FontFolder&) = delete;
};

struct Ask {
    bool bold, condensed;
    const char* style;  // of the face given; null: none (the label stays blank)
};

TEST(FontFallback, AMissingFaceFallsBackToItsWeightOnceLoggedAndNeverBlanksTheOthers) {
    struct Case {
        const char* folder;
        std::vector<std::string> faces;
        std::vector<Ask> asks;  // in this order, asked twice over
        std::vector<std::string> logged;  // one line for each, naming the missing file
    };
    // In the second case a regular request gives null although a bold face is there: the fallback
    // gives up the condensed width, not the weight.
    const std::vector<Case> cases{
        {"only the core faces",
         kCoreFaces,
         {{false, true, "Book"}, {true, true, "Bold"}, {false, false, "Book"}, {true, false, "Bold"}},
         {"DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf"}},
        {"no regular face",
         {"DejaVuSans-Bold.ttf", "DejaVuSansCondensed-Bold.ttf"},
         {{false, false, nullptr}, {true, false, "Bold"}, {false, true, nullptr}, {true, true, "Condensed Bold"}},
         {"DejaVuSans.ttf", "DejaVuSansCondensed.ttf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        TempDir dir;
        keepOnly(dir, c.faces);
        FontFolder folder(dir);
        enginetest::LogCapture log;
        platform::render::FontCache fonts;
        ASSERT_EQ(fonts.directory(), dir.path());
        for (int round = 0; round < 2; ++round) {
            for (const Ask& a : c.asks) {
                SCOPED_TRACE(std::string(a.bold ? "bold" : "regular") + (a.condensed ? " condensed" : ""));
                TTF_Font* font = fonts.get(40, a.bold, a.condensed);
                if (!a.style) {
                    EXPECT_EQ(font, nullptr);
                    continue;
                }
                ASSERT_NE(font, nullptr);
                EXPECT_STREQ(TTF_FontFaceStyleName(font), a.style);
                EXPECT_TRUE(draws(font, "10 PLAY"));
            }
        }
        const std::vector<std::string> errors = log.errors();
        // The first case makes eight requests, four of them for condensed faces, yet expects two
        // lines, in the order the files were first missed.
        ASSERT_EQ(errors.size(), c.logged.size());
        for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_THAT(errors[i], ::testing::HasSubstr(c.logged[i]));
    }
}

// Seed 6 deals the player a ten, whose corner figure is condensed.
TEST(FontFallback, TheGameWithOnlyTheCoreFacesSaysSoOnceAndPlaysOn) {
    TempDir fontsDir;
    keepOnly(fontsDir, kCoreFaces);
    TempDir dir;
    const std::string config = std::string(CARDOVA_SOURCE_DIR) + "/scripts/services/local.json";
    const auto run = apptest::runCardova(
        dir, "--headless --seed 6 --script - --config '" + config + "' --data-dir '" + dir.path().string() + "'",
        "waitfor PlayButton\npress PlayButton\nwait 0.5\npress DealButton\nwait 4\nscreenshot ten.png\ndump\n"
        "press StandButton\n"
        "wait 5\nscreenshot after.png\ndump\n",
        "CARDOVA_FONT_DIR='" + fontsDir.path().string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Without a ten in the dump the condensed bold face might not have been asked for, and the log
    // checks below would prove little.
    ASSERT_NE(run.out.find("card:TEN"), std::string::npos) << run.out;
    const std::string line = "cannot open " + (fontsDir / "DejaVuSansCondensed-Bold.ttf").string();
    const std::size_t first = run.err.find(line);
    ASSERT_NE(first, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(line, first + 1), std::string::npos) << "said once";
    EXPECT_NE(run.err.find("fonts-dejavu-extra"), std::string::npos);
    EXPECT_EQ(run.err.find("stay blank"), std::string::npos) << run.err;
}

}  // namespace
