// Decks read from a deck folder at run time, drawn by librsvg: a good one
// draws every card at the size asked, hostile ones fall back to our own cards
// with one log line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../platform/EngineFixture.h"
#include "app/RsvgCardDeck.h"
#include "app/SystemCardDecks.h"
#include "content/art/DeckElements.h"
#include "platform/decks/InstalledDecks.h"

namespace {

namespace fs = std::filesystem;

// The SVG namespace: an XML name that librsvg matches, never an address anything reads.
const std::string kSvgNamespace = std::string("http") + "://www.w3.org/2000/svg";

// A deck of plain cards: white, with a dark block where the corner index goes.
std::string plainDeck(const std::vector<std::string>& ids, const std::string& extra = "") {
    // extra goes ahead of the cards, so a filter defined there stands before the shapes that use
    // it. Cards are 100 by 140 and start 110 apart: a nineteenth would start at 18 * 110 = 1980
    // and run past the page's width of 2000, so a card has to be drawn by its group's id and not
    // cut out of the page.
    std::string svg = "<svg xmlns='" + kSvgNamespace + "' width='2000' height='300'>" + extra;
    int x = 0;
    for (const auto& id : ids) {
        svg += "<g id='" + id + "'><rect x='" + std::to_string(x) + "' y='0' width='100' height='140' fill='#fff'/>" +
               "<rect x='" + std::to_string(x + 5) + "' y='5' width='20' height='30' fill='#000'/></g>";
        x += 110;
    }
    return svg + "</svg>";
}

// The same cards as the decks Debian installs draw them: each card's group
// moved far from where its shapes are written, with open stroked lines (a
// pip's stem) inside, whose ink librsvg measures out to the group's origin.
std::string movedDeck(const std::vector<std::string>& ids) {
    std::string svg = "<svg xmlns='" + kSvgNamespace + "' width='2000' height='300'>";
    int x = 0;
    for (const auto& id : ids) {
        // The move cancels the written place: a rectangle at 1500,700 under translate(x - 1500,
        // -700) lands at x,0, just where plainDeck puts it. Both decks can therefore be held to
        // the same pixel checks.
        svg += "<g id='" + id + "' transform='translate(" + std::to_string(x - 1500) + ",-700)'>" +
               "<rect x='1500' y='700' width='100' height='140' fill='#fff'/>" +
               "<rect x='1505' y='705' width='20' height='30' fill='#000'/>" +
               "<path d='M 1550 760 L 1550 790' stroke='#c00' stroke-width='2' fill='none'/></g>";
        x += 110;
    }
    return svg + "</svg>";
}

// Cards lying on their side: no card's shape, whatever the size asked.
std::string wideDeck(const std::vector<std::string>& ids) {
    std::string svg = "<svg xmlns='" + kSvgNamespace + "' width='9000' height='300'>";
    int x = 0;
    for (const auto& id : ids) {
        svg += "<g id='" + id + "'><rect x='" + std::to_string(x) + "' y='0' width='140' height='100' fill='#fff'/></g>";
        x += 150;
    }
    return svg + "</svg>";
}

// Gives each test a deck folder of its own, named by process id so that test programs running side
// by side do not share one, and removes it with all its decks afterwards.
class SvgDecks : public ::testing::Test {
protected:
    SvgDecks() : root(fs::temp_directory_path() / ("cardova-decks-" + std::to_string(::getpid()))) {
        fs::create_directories(root);
    }
    ~SvgDecks() override { fs::remove_all(root); }

    void addDeck(const std::string& id, const std::string& name, const std::string& svg) {
        fs::create_directories(root / id);
        // Name[de] is there to be passed over: the tests expect the plain Name. Each stream is a
        // temporary that closes at the end of its statement, so both files are complete on disk
        // before a test reads the folder.
        std::ofstream(root / id / "index.desktop") << "[KDE Backdeck]\nName=" << name << "\nName[de]=Nicht\nSVG=deck.svg\n";
        std::ofstream(root / id / "deck.svg") << svg;
    }

    fs::path root;
    const std::vector<std::string> ids = cardova::content::art::deckElements();
};

struct GoodDeck {
    const char* name;
    // A plain function pointer, called in the test body with the fixture's ids, so the deck's text
    // is made only when its test runs.
    std::string (*svg)(const std::vector<std::string>&);
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& o, const GoodDeck& d) { return o << d.name; }

class GoodDecks : public SvgDecks, public ::testing::WithParamInterface<GoodDeck> {};

TEST_P(GoodDecks, DrawEveryCardFillingThePictureAtTheSizeAsked) {
    addDeck("svg-plain", "Plain", GetParam().svg(ids));
    // The test and SystemCardDecks share this object: the choice is made through decks, while
    // drawing, waiting and looking up go through faces.
    auto faces = std::make_shared<platform::DeckFaces>(cardova::app::openSvgDeck, ids);
    cardova::app::SystemCardDecks decks(faces, root);
    ASSERT_EQ(decks.installed().size(), 1u);
    EXPECT_EQ(decks.installed()[0].name, "Plain");
    decks.use("svg-plain", false);
    // 85 by 119 has the exact shape of a 100 by 140 card (both 5 to 7), so the card can fill the
    // picture with no margin. The pictures are asked for only after the wait, and at the same size
    // as prepared.
    faces->prepare(85, 119);
    faces->waitUntilIdle();
    ASSERT_TRUE(faces->active());
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        const SDL_Surface* s = faces->find(id, 85, 119);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->w, 85);
        ASSERT_EQ(s->h, 119);
        // The card fills the picture to its far corner; its dark corner block is in the upper left.
        auto at = [s](int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]; };
        // The scale is 0.85, so the dark block at 5..25 by 5..35 covers about 4..21 by 4..30 in
        // pixels, and 8,8 is well inside it. The mask drops the top byte, the alpha, which is
        // checked apart below.
        EXPECT_EQ(at(8, 8) & 0xFFFFFF, 0u);
        // One point in the body and three close to the other corners. All miss the dark block, and
        // 60,80 also misses the moved deck's red line, which is drawn near x = 42 from y = 51 to
        // 76.
        for (auto [x, y] : {std::pair{60, 80}, std::pair{82, 116}, std::pair{3, 116}, std::pair{82, 3}}) {
            EXPECT_EQ(at(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
            EXPECT_EQ(at(x, y) >> 24, 0xFFu) << x << "," << y;
        }
    }
    // Checked on the worker, it stays offered.
    faces->waitUntilChecked();
    EXPECT_EQ(decks.installed().size(), 1u);
}

// plainDeck needs the lambda because a default argument is not part of a function's type: with two
// parameters it does not fit the one-parameter pointer, while movedDeck does.
INSTANTIATE_TEST_SUITE_P(Svg, GoodDecks,
                         ::testing::Values(GoodDeck{"Plain", [](const auto& ids) { return plainDeck(ids); }},
                                           GoodDeck{"MovedWithOpenStrokes", movedDeck}),
                         [](const auto& info) { return std::string(info.param.name); });

// One bad deck with the drawing limit to run it under and a piece of the log line it must cause.
// The text is held ready-made, unlike in GoodDeck, since each case spoils it in its own way.
struct Hostile {
    const char* name;
    std::string svg;
    double drawSeconds;
    const char* logged;
};

std::ostream& operator<<(std::ostream& o, const Hostile& h) { return o << h.name; }

std::vector<Hostile> hostileDecks() {
    const auto all = cardova::content::art::deckElements();
    std::vector<std::string> few(all.begin(), all.begin() + 10);
    // Every card under a wide blur: drawing takes far longer than the limit given.
    std::string blur = "<defs><filter id='b' x='-50%' y='-50%' width='200%' height='200%'><feGaussianBlur "
                       "stdDeviation='40'/></filter></defs>";
    std::string slow = plainDeck(all, blur);
    // Stepping 5 past each find moves beyond that "<rect", and the inserted text holds no other,
    // so the loop ends. Without the step it would find the same rectangle for ever.
    for (std::string::size_type p = 0; (p = slow.find("<rect", p)) != std::string::npos; p += 5)
        slow.insert(p + 5, " filter='url(#b)'");
    // Each deck is wrong in one way, so that the expected reason is the one logged. Huge is a good
    // deck followed by 17 MiB of spaces, which only its size can rule out; SlowToDraw gets a
    // millisecond where the others get two seconds.
    return {
        {"Malformed", "<svg><g id='1_club'><rect", 2, "not an SVG file"},
        {"MissingCards", plainDeck(few), 2, "has no card \"queen_spade\""},
        {"Huge", plainDeck(all) + std::string(17u << 20, ' '), 2, "more than"},
        {"SlowToDraw", slow, 0.001, "took"},
        {"NotCardShaped", wideDeck(all), 2, "not a card's shape"},
    };
}

class HostileDecks : public SvgDecks, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileDecks, FallBackToOurCardsWithOneLine) {
    const Hostile& h = GetParam();
    addDeck("svg-hostile", "Hostile", h.svg);
    // Named by the environment, as the program finds its decks.
    ::setenv("CARDOVA_DECK_DIR", root.c_str(), 1);
    // Read while the variable is set; it is cleared straight after so that later tests in this
    // process do not see it.
    const fs::path folder = platform::defaultDeckFolder();
    ::unsetenv("CARDOVA_DECK_DIR");
    EXPECT_EQ(folder, root);
    enginetest::LogCapture log;
    platform::DeckLimits limits;
    // Only the drawing time is replaced; the other limits, the file size among them, keep their
    // defaults.
    limits.drawSeconds = h.drawSeconds;
    auto faces = std::make_shared<platform::DeckFaces>(cardova::app::openSvgDeck, ids, limits);
    cardova::app::SystemCardDecks decks(faces, folder);
    decks.use("svg-hostile", false);
    faces->prepare(85, 119);
    faces->waitUntilIdle();
    EXPECT_FALSE(faces->active());
    // A null picture is how a caller learns that this deck has nothing to draw.
    EXPECT_EQ(faces->find("1_club", 85, 119), nullptr);
    int lines = 0;
    for (const auto& l : log.lines) lines += l.text.find("Hostile") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // back() on an empty list is undefined, so this has to stop the test first.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().text.find(h.logged), std::string::npos) << log.lines.back().text;
}

INSTANTIATE_TEST_SUITE_P(Svg, HostileDecks, ::testing::ValuesIn(hostileDecks()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SvgDecks, ADeckThatCannotBeDrawnIsNoLongerOfferedOnceChecked) {
    addDeck("svg-good", "Good", plainDeck(ids));
    addDeck("svg-wide", "Wide", wideDeck(ids));
    addDeck("svg-broken", "Broken", "<svg><g id='1_club'><rect");
    enginetest::LogCapture log;
    auto faces = std::make_shared<platform::DeckFaces>(cardova::app::openSvgDeck, ids);
    cardova::app::SystemCardDecks decks(faces, root);
    // This first list is not looked at, since the decks have not been waited for yet; the one
    // taken after waitUntilChecked is what counts.
    decks.installed();
    faces->waitUntilChecked();
    const auto offered = decks.installed();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].name, "Good");
    // One line for each deck left out, none for the good one.
    ASSERT_EQ(log.lines.size(), 2u);
    // The names are sought with the quotes the log puts round them, and in either order.
    for (const char* name : {"\"Wide\"", "\"Broken\""}) {
        int lines = 0;
        for (const auto& l : log.lines) lines += l.text.find(name) != std::string::npos;
        EXPECT_EQ(lines, 1) << name;
    }
    EXPECT_NE(log.lines[0].text.find("is not offered"), std::string::npos) << log.lines[0].text;
}

// Here the failure comes from drawing the chosen deck, and the deck is gone from the list before
// waitUntilChecked is called. The single line at the end shows that the check does not report the
// same deck a second time.
TEST_F(SvgDecks, ADeckThatFailedWhenChosenIsNoLongerOffered) {
    addDeck("svg-wide", "Wide", wideDeck(ids));
    enginetest::LogCapture log;
    auto faces = std::make_shared<platform::DeckFaces>(cardova::app::openSvgDeck, ids);
    cardova::app::SystemCardDecks decks(faces, root);
    decks.use("svg-wide", false);
    faces->prepare(85, 119);
    faces->waitUntilIdle();
    EXPECT_FALSE(faces->active());
    EXPECT_TRUE(decks.installed().empty());
    faces->waitUntilChecked();
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SvgDecks, OnlyFoldersNamingTheirOwnFileAreListedAndAChoiceThatIsGoneDrawsOurs) {
    addDeck("svg-b", "Beta", plainDeck(ids));
    addDeck("svg-a", "Alpha", plainDeck(ids));
    fs::create_directories(root / "svg-escape");
    // The file named here does exist, but in another deck's folder, so the path alone must keep
    // this deck off the list.
    std::ofstream(root / "svg-escape" / "index.desktop") << "Name=Escape\nSVG=../svg-a/deck.svg\n";
    fs::create_directories(root / "svg-nofile");
    std::ofstream(root / "svg-nofile" / "index.desktop") << "Name=No file\nSVG=gone.svg\n";
    auto found = platform::findInstalledDecks(root);
    // Beta was added first, so the order found is not the order of creation.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "Alpha");
    EXPECT_EQ(found[1].name, "Beta");

    enginetest::LogCapture log;
    auto faces = std::make_shared<platform::DeckFaces>(cardova::app::openSvgDeck, ids);
    cardova::app::SystemCardDecks decks(faces, root);
    // An id that is not in the folder is turned down at once: active() is asked with no prepare or
    // wait in between. Each of the two refused choices accounts for one log line.
    decks.use("svg-removed", false);
    EXPECT_FALSE(faces->active());
    decks.use("../svg-a", false);
    EXPECT_FALSE(faces->active());
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
