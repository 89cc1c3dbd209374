// The chosen deck's drawings: made on a worker, never waited for by a frame,
// and a deck that stalls or draws nothing dropped with one log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "EngineFixture.h"
#include "platform/decks/DeckFaces.h"

namespace {

using platform::DeckFaces;

// A deck whose drawings wait for the test to let them go, or fail.
struct GatedDeck : platform::CardDeck {
    std::shared_future<void> gate;
    bool drawsNothing = false;
    platform::render::SurfacePtr draw(const std::string&, int w, int h, std::string& error) override {
        if (gate.valid()) gate.wait();
        if (drawsNothing) {
            error = "no such card";
            return nullptr;
        }
        return platform::render::makeSurface(w, h);
    }
};

// The fakes never read the file, but it must be there to open.
platform::InstalledDeck someDeck() {
    const auto file = std::filesystem::temp_directory_path() / "cardova-fake-deck.svg";
    std::ofstream(file) << "<svg/>";
    return {"svg-test", "Test", file};
}

int linesAbout(const enginetest::LogCapture& log, const std::string& part) {
    int n = 0;
    for (const auto& l : log.lines) n += l.text.find(part) != std::string::npos;
    return n;
}

TEST(DeckFaces, AFrameNeverWaitsAndTheDrawingArrivesAtTheSizeAsked) {
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    DeckFaces faces([gate](const platform::InstalledDeck&, const std::vector<std::string>&, std::string&) {
        auto d = std::make_unique<GatedDeck>();
        d->gate = gate;
        return d;
    }, {"1_spade", "back"});
    faces.use(someDeck(), false);
    const auto revision = faces.revision()->load();
    // The worker is held inside its drawing: a lookup still answers at once.
    EXPECT_EQ(faces.find("1_spade", 85, 119), nullptr);
    EXPECT_TRUE(faces.active());
    release.set_value();
    faces.waitUntilIdle();
    const SDL_Surface* s = faces.find("1_spade", 85, 119);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 85);
    EXPECT_EQ(s->h, 119);
    EXPECT_NE(faces.revision()->load(), revision);
    // Another size: the one drawn stands in until it is done.
    EXPECT_EQ(faces.find("1_spade", 170, 238), s);
}

struct BadDeck {
    const char* name;
    bool opens;
    bool drawsNothing;
    bool stalls;
    const char* logged;
};

class DeckFacesFailing : public ::testing::TestWithParam<BadDeck> {};

TEST_P(DeckFacesFailing, FallBackWithOneLine) {
    const BadDeck c = GetParam();
    enginetest::LogCapture log;
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    platform::DeckLimits limits;
    limits.drawSeconds = 0.2;
    {
        DeckFaces faces([&](const platform::InstalledDeck&, const std::vector<std::string>&, std::string& error)
                            -> std::unique_ptr<platform::CardDeck> {
            if (!c.opens) {
                error = "it has no card \"back\"";
                return nullptr;
            }
            auto d = std::make_unique<GatedDeck>();
            d->drawsNothing = c.drawsNothing;
            if (c.stalls) d->gate = gate;
            return d;
        }, {"1_spade", "back"}, limits);
        faces.use(someDeck(), false);
        faces.prepare(85, 119);
        faces.waitUntilIdle();  // a stalled drawing counts as failed once past its limit
        EXPECT_FALSE(faces.active());
        EXPECT_EQ(faces.find("1_spade", 85, 119), nullptr);
        EXPECT_EQ(faces.find("back", 85, 119), nullptr);
        release.set_value();
    }
    EXPECT_EQ(linesAbout(log, "cannot be drawn"), 1);
    EXPECT_EQ(linesAbout(log, c.logged), 1);
}

INSTANTIATE_TEST_SUITE_P(Decks, DeckFacesFailing,
                         ::testing::Values(BadDeck{"MissingCard", false, false, false, "no card \"back\""},
                                           BadDeck{"DrawsNothing", true, true, false, "no such card"},
                                           BadDeck{"TooSlow", true, false, true, "longer than 0.2 s"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
