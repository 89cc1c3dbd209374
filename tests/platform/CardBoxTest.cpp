// Where a deck's card lies: the outline from the library's two extents, with
// an ink extent that reaches off the card (open strokes measured to the
// origin) trimmed back to the stroke the outline really has.
#include <gtest/gtest.h>

#include "platform/decks/CardBox.h"

namespace {

using platform::DeckRect;

struct BoxCase {
    const char* name;
    DeckRect ink, logical;
    std::optional<DeckRect> box;
};

std::ostream& operator<<(std::ostream& o, const BoxCase& c) { return o << c.name; }

class CardBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(CardBoxes, AreTheCardWithItsOwnStroke) {
    const BoxCase& c = GetParam();
    const auto box = platform::cardBox(c.ink, c.logical);
    ASSERT_EQ(box.has_value(), c.box.has_value());
    if (!box) return;
    EXPECT_NEAR(box->x, c.box->x, 1e-9);
    EXPECT_NEAR(box->y, c.box->y, 1e-9);
    EXPECT_NEAR(box->w, c.box->w, 1e-9);
    EXPECT_NEAR(box->h, c.box->h, 1e-9);
}

// A card's outline at (100, 200), 140 x 200; its stroke reaches 1 past it on every side.
INSTANTIATE_TEST_SUITE_P(
    Deck, CardBoxes,
    ::testing::Values(
        BoxCase{"StrokeKept", {99, 199, 142, 202}, {100, 200, 140, 200}, DeckRect{99, 199, 142, 202}},
        BoxCase{"NoStroke", {100, 200, 140, 200}, {100, 200, 140, 200}, DeckRect{100, 200, 140, 200}},
        // Ink stretched to an origin up and to the left: those sides mirror the stroke of the others.
        BoxCase{"InkToAnOriginAbove", {-900, -400, 1141, 801}, {100, 200, 140, 200}, DeckRect{99, 199, 142, 202}},
        // Stretched to an origin below and to the right.
        BoxCase{"InkToAnOriginBelow", {99, 199, 2000, 3000}, {100, 200, 140, 200}, DeckRect{99, 199, 142, 202}},
        // Both sides of an axis far off: the outline.
        BoxCase{"InkFarOffBothSides", {-900, 199, 3000, 202}, {100, 200, 140, 200}, DeckRect{100, 199, 140, 202}},
        // Ink inside the outline (an unpainted shape in the outline) is believed.
        BoxCase{"InkInside", {110, 200, 120, 200}, {100, 200, 140, 200}, DeckRect{110, 200, 120, 200}},
        // Pictures are not measured for ink: the outline.
        BoxCase{"NoInk", {0, 0, 0, 0}, {100, 200, 140, 200}, DeckRect{100, 200, 140, 200}},
        BoxCase{"NoOutline", {99, 199, 142, 202}, {0, 0, 0, 0}, std::nullopt},
        BoxCase{"FlatOutline", {99, 199, 142, 2}, {100, 200, 140, 0}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShapeCase {
    const char* name;
    double w, h;
    bool card;
};

std::ostream& operator<<(std::ostream& o, const ShapeCase& c) { return o << c.name; }

class CardShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CardShapes, OnlyPortraitCardsPass) {
    const ShapeCase& c = GetParam();
    const auto why = platform::notCardShaped({0, 0, c.w, c.h});
    EXPECT_EQ(!why.has_value(), c.card) << (why ? *why : "");
    if (why) {
        EXPECT_NE(why->find("not a card's shape"), std::string::npos) << *why;
    }
}

INSTANTIATE_TEST_SUITE_P(Deck, CardShapes,
                         ::testing::Values(ShapeCase{"Poker", 144.6, 204.45, true},
                                           ShapeCase{"Bridge", 121.3, 190.2, true},
                                           ShapeCase{"Landscape", 195, 143, false},
                                           ShapeCase{"Square", 100, 100, false},
                                           ShapeCase{"Sliver", 40, 200, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
