/*
 * Paints the game's pictures and makes its sounds for real, then measures pixels and samples
 * instead of comparing them with stored files. The picture tests share a fixture that fills a
 * fresh PictureBook; they ask it for a picture by id and size and judge colours by thresholds. The
 * sound tests check the synthesized clips as data, then play clips of constant level through the
 * SDL device on its dummy driver. The last one holds the clip maker back to see how voices behave
 * before and after the clips arrive.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "content/Sprites.h"
#include "content/art/ArtCatalog.h"
#include "content/art/SoundClips.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/render/FontCache.h"
#include "platform/render/PictureBook.h"

namespace {

using platform::render::SurfacePtr;

// These words go into the card ids as they stand, the singular "Diamond" included. They must keep
// the catalogue's spelling, since an id with an unknown rank or suit is not painted.
const char* const kRanks[] = {"TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT",
                              "NINE", "TEN", "JACK", "QUEEN", "KING", "ACE"};
const char* const kSuits[] = {"Spades", "Hearts", "Clubs", "Diamond"};

struct Ink {
    int opaque = 0;  // pixels of any colour
    int red = 0;     // strongly red pixels
};

Ink inkOf(const SDL_Surface& s) {
    Ink ink;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            // The pitch is a row's length in bytes and may include padding, so rows are stepped by
            // pitch / 4 pixels and not by the width. Alpha sits in the top byte, then red, green
            // and blue.
            Uint32 p = static_cast<const Uint32*>(s.pixels)[y * s.pitch / 4 + x];
            int a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            ink.opaque += a > 128;
            ink.red += a > 128 && r > 150 && g < 90 && b < 90;
        }
    return ink;
}

class ArtTest : public ::testing::Test {
protected:
    ArtTest() { cardova::content::art::addGameArt(book, fonts); }
    // Declared before the book, so the fonts are built first and destroyed last.
    platform::render::FontCache fonts;
    platform::render::PictureBook book;
};

TEST_F(ArtTest, EveryPictureIdPaintsAtTheSizeAskedFor) {
    namespace sp = cardova::sprites;
    std::vector<std::string> ids{sp::cardBack, sp::felt,     sp::panel,   sp::hudStrip, sp::coinToken,
                                 sp::xpToken,  sp::barBack,  sp::barFill, sp::white,    sp::badge("WIN"),
                                 sp::badge("LOST"), sp::badge("BLACKJACK"), sp::badge("DRAW"), sp::badge("BURST"),
                                 sp::badge(sp::dealerCaption("WINS"))};
    for (const char* style : {"green", "red", "blue", "gold", "grey"}) ids.push_back(sp::button(style));
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        SurfacePtr s = book.paint(id, 170, 96);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->w, 170);
        EXPECT_EQ(s->h, 96);
        // The bound is 5440 of 16320 pixels. A disc 96 across covers about 7200, so it passes,
        // while an empty or nearly empty picture does not.
        EXPECT_GT(inkOf(*s).opaque, 170 * 96 / 3);  // a token is a disc in its box
    }
}

TEST_F(ArtTest, FiftyTwoDistinctFacesInkedRedOrBlackBySuit) {
    if (!fonts.available()) GTEST_SKIP() << "no DejaVu font here";
    std::set<std::string> faces;
    for (const char* suit : kSuits)
        for (const char* rank : kRanks) {
            SCOPED_TRACE(cardova::sprites::cardFace(rank, suit));
            SurfacePtr s = book.paint(cardova::sprites::cardFace(rank, suit), 85, 119);
            ASSERT_TRUE(s);
            Ink ink = inkOf(*s);
            bool red = std::string(suit) == "Hearts" || std::string(suit) == "Diamond";
            if (red) EXPECT_GT(ink.red, 100);
            else EXPECT_LT(ink.red, 10);
            // The whole pixel buffer is the key, so two cards that paint alike share one entry and
            // the count falls below 13 * 4 = 52.
            faces.insert(std::string(static_cast<const char*>(s->pixels), static_cast<std::size_t>(s->pitch * s->h)));
        }
    EXPECT_EQ(faces.size(), 52u);
}

TEST_F(ArtTest, DealersBadgesWearTheirOwnPlaqueNotThePlayersColours) {
    namespace sp = cardova::sprites;
    struct Share {
        double green = 0, red = 0, dark = 0;
    };
    auto shareOf = [&](const std::string& id) {
        SurfacePtr s = book.paint(id, 380, 88);
        Share out;
        // An unpainted badge keeps all shares at 0, which fails the green, red and dark minimums
        // below, so a missing picture cannot pass as a plain one.
        if (!s) return out;
        int opaque = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                Uint32 p = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
                int a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                // Mostly transparent pixels, such as those outside the plaque's outline, count
                // neither as a colour nor in the total, so the shares are of the painted area.
                if (a <= 128) continue;
                ++opaque;
                out.green += g > r + 40 && g > b + 40;
                out.red += r > g + 60 && r > b + 60;
                // Dark means a channel average below 80: (60, 70, 90) adds up to 220, under 240,
                // and counts.
                out.dark += r + g + b < 3 * 80;
            }
        if (opaque > 0) out = {out.green / opaque, out.red / opaque, out.dark / opaque};
        return out;
    };
    const Share win = shareOf(sp::badge("WIN")), lost = shareOf(sp::badge("LOST"));
    // The player's badges come first to show that the measure does see green and red; without
    // that, the low shares asked of the dealer's badges would prove nothing.
    ASSERT_GT(win.green, 0.5);
    ASSERT_GT(lost.red, 0.5);
    for (const char* result : {"WINS", "BUSTS", "LOSES", "PUSH"}) {
        SCOPED_TRACE(result);
        const Share dealer = shareOf(sp::badge(sp::dealerCaption(result)));
        EXPECT_LT(dealer.green, 0.03);
        EXPECT_LT(dealer.red, 0.03);
        EXPECT_GT(dealer.dark, 0.6);
    }
}

// Results are printed plaques, flat and even; every button is raised and
// shaded, so no badge looks like something to press.
TEST_F(ArtTest, ResultBadgesAreFlatPlaquesThatNoButtonLooksLike) {
    namespace sp = cardova::sprites;
    // The spread of colour down a strip near the left end, clear of the caption and the rim.
    const auto spread = [&](const std::string& id) {
        SurfacePtr s = book.paint(id, 300, 88);
        if (!s) return -1;
        const int x = s->w / 25;
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        // At 300 by 88 this reads column 12, rows 26 to 61, which leaves out the top and bottom
        // edges.
        for (int y = s->h * 3 / 10; y <= s->h * 7 / 10; ++y) {
            const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
            const int c[3] = {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                              static_cast<int>(p & 0xFF)};
            for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], c[i]), hi[i] = std::max(hi[i], c[i]);
        }
        // The channel that varies most decides, so shading in a single channel is enough to count
        // as uneven.
        return std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
    };
    for (const std::string caption : {"WIN", "LOST", "PUSH", "BUST", "BLACKJACK", "DEALER WINS", "DEALER BUSTS",
                                      "DEALER LOSES", "DEALER PUSH"}) {
        SCOPED_TRACE(caption);
        const int d = spread(sp::badge(caption));
        // An unpainted badge gives -1, which would pass the upper bound alone.
        EXPECT_GE(d, 0);
        EXPECT_LE(d, 2) << "a badge is one even colour";
    }
    for (const char* style : {"green", "red", "blue", "gold", "grey"}) {
        SCOPED_TRACE(style);
        EXPECT_GT(spread(sp::button(style)), 20) << "a button is shaded";
    }
}

TEST_F(ArtTest, IdsOutsideTheCatalogueAreNotPainted) {
    // Each id fails in its own way: unknown rank, unknown suit, no suit, unknown button style, and
    // a name of no known form.
    for (const char* id : {"card:ONE:Spades", "card:ACE:Stars", "card:ACE", "button:purple", "nothing"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(book.paint(id, 100, 100));
    }
    EXPECT_FALSE(book.knows("nothing"));
}

TEST(SoundTest, SixAudibleShortClipsThatDoNotClick) {
    auto clips = cardova::content::art::synthesizeGameSounds();
    const std::set<std::string> names{"ButtonSound", "CardSound1", "CoinSound", "CoinDecreaseSound", "MissionSound",
                                      "LevelUpSound"};
    std::set<std::string> got;
    for (const auto& [name, clip] : clips) {
        SCOPED_TRACE(name);
        got.insert(name);
        ASSERT_FALSE(clip.samples.empty());
        EXPECT_EQ(clip.samples.size() % 2, 0u);  // stereo frames
        int peak = 0;
        for (auto s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 8000);
        // A clip that starts or ends far from zero makes the output jump, and a jump is heard as a
        // click.
        EXPECT_LE(std::abs(static_cast<int>(clip.samples.front())), 200);
        EXPECT_LE(std::abs(static_cast<int>(clip.samples.back())), 200);
    }
    // Comparing whole sets catches an extra clip as well as a missing one.
    EXPECT_EQ(got, names);
    // Half the samples are the stereo frames, and frames over the rate are seconds: a button's
    // sound must end within a fifth of a second.
    EXPECT_LT(clips["ButtonSound"].samples.size() / 2.0 / platform::SdlAudioDevice::kRate, 0.2);
}

TEST(SoundTest, TheMixerDevicePlaysLoopsAndStopsVoices) {
    // SDL reads this variable when it starts its audio, so it is set before open(); the dummy
    // driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::map<std::string, platform::PcmClip> clips;
    clips["Beep"].samples.assign(44100 * 2, 1000);
    auto device = platform::SdlAudioDevice::open(std::move(clips));
    ASSERT_TRUE(device) << "the dummy audio driver should open";
    platform::VoiceId loop = device->play("Beep", 0.5f, 1.0f, true);
    platform::VoiceId high = device->play("Beep", 1.0f, 2.0f, false);
    // 0 is the id that stands for no voice, as the unknown clip below shows.
    EXPECT_NE(loop, 0u);
    EXPECT_NE(high, 0u);
    EXPECT_NE(loop, high);
    EXPECT_TRUE(device->isPlaying(loop));
    device->stop(loop);
    EXPECT_FALSE(device->isPlaying(loop));
    device->stop(loop);  // twice: nothing
    EXPECT_EQ(device->play("NoSuchClip", 1, 1, false), 0u);
    EXPECT_FALSE(device->isPlaying(0));
    // The device is closed before SDL's audio, which it plays through, is shut down.
    device.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The clips are made on a worker: music asked for before they exist starts
// when they arrive; a click from before then is skipped, not queued.
TEST(SoundTest, MusicAskedForWhileTheClipsAreMadeStartsWhenTheyArrive) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The maker waits on this promise, so the time before the clips exist lasts exactly until
    // set_value() and the checks before it do not depend on thread timing. The future is a shared
    // one because the lambda captures it by copy, which a plain std::future does not allow.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto device = platform::SdlAudioDevice::open(platform::SdlAudioDevice::ClipMaker([released] {
        released.wait();
        platform::SdlAudioDevice::Clips clips;
        clips["Music"].samples.assign(44100 * 2, 1000);
        clips["Click"].samples.assign(2000, 1000);
        return clips;
    }));
    ASSERT_TRUE(device) << "the dummy audio driver should open";
    EXPECT_FALSE(device->clipsReady());
    // Looped, so the voice cannot simply run out before the check after the clips arrive.
    platform::VoiceId music = device->play("Music", 0.5f, 1.0f, true);
    platform::VoiceId stopped = device->play("Music", 0.5f, 1.0f, true);
    EXPECT_NE(music, 0u);
    EXPECT_TRUE(device->isPlaying(music));  // as far as the game can tell
    EXPECT_EQ(device->play("Click", 1, 1, false), 0u);
    device->stop(stopped);
    EXPECT_FALSE(device->isPlaying(stopped));

    release.set_value();
    // Polls for up to 500 * 5 ms, about 2.5 seconds, so a maker that never finishes fails the test
    // instead of hanging it here.
    for (int i = 0; i < 500 && !device->clipsReady(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(device->clipsReady());
    EXPECT_TRUE(device->isPlaying(music));
    EXPECT_FALSE(device->isPlaying(stopped));  // stopped while waiting: never started
    // The same call gave 0 before the clips came, so the refusal was about timing and not about
    // the clip.
    EXPECT_NE(device->play("Click", 1, 1, false), 0u);
    device->stop(music);
    EXPECT_FALSE(device->isPlaying(music));
    device.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
