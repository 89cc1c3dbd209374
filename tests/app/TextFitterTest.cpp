#include <gtest/gtest.h>

#include "platform/render/FontCache.h"
#include "platform/render/TextFitter.h"

namespace {

using platform::TextAlign;

TEST(TextFitterTest, ShrinksAWordToOneLineAndWrapsSentencesWhenTheBoxHasRoom) {
    platform::render::FontCache fonts;
    if (!fonts.available()) GTEST_SKIP() << "no DejaVu font here";
    platform::render::TextFitter fitter(fonts);
    struct Case {
        const char* text;
        int size, boxW, boxH;
        int lines;     // 1: one line; 2: two or more
        bool smaller;  // drawn below the size asked for
    };
    const Case cases[] = {
        {"PLAY", 28, 200, 60, 1, false},
        {"SETTINGS", 24, 110, 55, 1, true},  // one word is never broken across lines
        {"Hands won this week at the table", 20, 200, 200, 2, false},
        {"Hands won this week at the table", 20, 200, 18, 1, true},   // no room for a second line
        {"line one\nline two", 20, 300, 100, 2, false},
        {"A very long sentence that cannot fit even when wrapped over the lines", 40, 200, 90, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto fitted = fitter.fit(c.text, c.size, true, TextAlign::Center, c.boxW, c.boxH);
        ASSERT_TRUE(fitted.surface);
        int lineSkip = TTF_FontLineSkip(fonts.get(fitted.pixelSize, true));
        EXPECT_LE(fitted.surface->w, c.boxW);
        EXPECT_EQ(fitted.surface->h >= 2 * lineSkip - 2 ? 2 : 1, c.lines);
        EXPECT_EQ(fitted.pixelSize < c.size, c.smaller);
        if (c.lines == 2) {
            EXPECT_LE(fitted.surface->h, c.boxH);
        }
    }
    EXPECT_FALSE(fitter.fit("", 20, false, TextAlign::Left, 100, 100).surface);
    EXPECT_FALSE(fitter.fit("x", 20, false, TextAlign::Left, 0, 100).surface);
}

TEST(TextFitterTest, OnlyWhatTheBoxCanShowIsLaidOut) {
    using platform::render::TextFitter;
    struct Case {
        std::string text;
        int boxW, boxH;
        std::size_t kept;  // bytes
    };
    const std::string euro = "\xE2\x82\xAC";  // three bytes, one character
    std::string euros;
    for (int i = 0; i < 400; ++i) euros += euro;
    const Case cases[] = {
        {"Guest_User", 200, 35, 10},
        {std::string(2'000'000, 'W'), 200, 35, 200 * 5},   // five lines of the smallest type at most
        {std::string(2'000'000, 'W'), 200, 4, 200},        // a box lower than a line still shows one
        {euros, 100, 6, 100 * 3},                          // cut between characters, never inside one
        {"anything", 0, 35, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 12));
        EXPECT_EQ(TextFitter::shownPart(c.text, c.boxW, c.boxH).size(), c.kept);
    }

    platform::render::FontCache fonts;
    if (!fonts.available()) GTEST_SKIP() << "no DejaVu font here";
    TextFitter fitter(fonts);
    // A 2 M-character name and the part of it its box can show come out the same.
    const std::string huge(2'000'000, 'W');
    auto whole = fitter.fit(huge, 40, false, TextAlign::Center, 200, 35);
    auto part = fitter.fit(std::string(TextFitter::shownPart(huge, 200, 35)), 40, false, TextAlign::Center, 200, 35);
    ASSERT_TRUE(whole.surface && part.surface);
    EXPECT_EQ(whole.surface->w, part.surface->w);
    EXPECT_EQ(whole.surface->h, part.surface->h);
    EXPECT_EQ(whole.pixelSize, TextFitter::kMinPixelSize);
}

}  // namespace
