// A hand's result badges are read against the dealer's cards: none shows
// while the hole card is still turning over, and they show as soon as its
// face is fully up.
#include "TableFixture.h"

#include "platform/ui/Image.h"

namespace cardova::testing {
namespace {

struct BadgeCase {
    const char* name;
    std::vector<std::string> deck;     // player, dealer, player, hole, then draws
    std::vector<std::string> presses;  // at each turn
    std::vector<std::string> badges;   // what the result shows
};

std::ostream& operator<<(std::ostream& o, const BadgeCase& c) { return o << c.name; }

class ResultBadges : public TableFixture, public ::testing::WithParamInterface<BadgeCase> {
protected:
    // The hole card once it lies among the dealer's cards.
    platform::GameObject* hole() const {
        // The dealer's second card (the cover lies beside it, no card itself).
        int seen = 0;
        if (platform::GameObject* dealer = table->dealerCards.get())
            for (const auto& c : dealer->children())
                if (c->get<Card>() && ++seen == 2) return c.get();
        return nullptr;
    }
    // What a player sees of the hole card: its back, its face part turned, or its face.
    enum class Hole { Back, Turning, FaceUp };
    Hole holeSeen(float fullWidth) const {
        platform::GameObject* card = hole();
        const auto* face = card ? card->get<platform::Image>() : nullptr;
        if (!face || !face->enabled() || table->hiddenCard->activeInHierarchy()) return Hole::Back;
        return card->localScale().x < fullWidth ? Hole::Turning : Hole::FaceUp;
    }
};

TEST_P(ResultBadges, ShowOnlyOnceTheHoleCardIsFaceUp) {
    const BadgeCase& c = GetParam();
    stack.assign(c.deck.begin(), c.deck.end());
    ASSERT_TRUE(press("DealButton"));
    // A natural settles by itself; otherwise the player's presses end the hand.
    pressInTurn(c.presses);
    // The hole card's width as dealt, face down, is the face's full width.
    float fullWidth = 0;
    bool sawTurning = false;
    int frame = 0;
    for (; frame < 6 * 60; ++frame) {
        if (fullWidth == 0 && hole() && holeSeen(1e9f) == Hole::Back) fullWidth = hole()->localScale().x;
        const Hole seen = fullWidth > 0 ? holeSeen(fullWidth) : Hole::Back;
        if (seen == Hole::FaceUp) break;
        sawTurning |= seen == Hole::Turning;
        for (const auto& b : c.badges) EXPECT_FALSE(shown(b)) << b << " while the hole card is not up, frame " << frame;
        engine->frame(kFrame);
    }
    ASSERT_EQ(holeSeen(fullWidth), Hole::FaceUp);
    EXPECT_TRUE(sawTurning) << "the hole card was seen turning";
    // The face's turn ends with its tween, the wait for it a frame later at most.
    engine->frame(kFrame);
    for (const auto& b : c.badges) EXPECT_TRUE(shown(b)) << b << " once the face is up";
    ASSERT_TRUE(waitForIdle());
    for (const auto& b : c.badges) EXPECT_TRUE(shown(b)) << b << " at rest";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResultBadges,
    ::testing::Values(
        // 20 against 17: the dealer stands on the turned card.
        BadgeCase{"StandAndWin", {"TEN", "NINE", "QUEEN", "EIGHT"}, {"StandButton"}, {"Win", "lostDealer"}},
        BadgeCase{"StandAndLose", {"TEN", "TEN", "SEVEN", "NINE"}, {"StandButton"}, {"Lost", "winDealer"}},
        BadgeCase{"StandAndPush", {"TEN", "TEN", "EIGHT", "EIGHT"}, {"StandButton"}, {"Draw", "drawDealer"}},
        // The hole card turns once the busting card has landed.
        BadgeCase{"HitAndBust", {"TEN", "NINE", "SIX", "EIGHT", "KING"}, {"HitButton"}, {"Burst", "winDealer"}},
        // A natural against a dealer's 17, settled while the hole card turns.
        BadgeCase{"Natural", {"ACE", "NINE", "KING", "EIGHT"}, {}, {"lostDealer"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cardova::testing
