// What a player sees at the table: the payout tokens, the covered hole card,
// the result badges and where they sit, the totals, the mark under the split
// hand in play.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <gmock/gmock.h>

#include "TableFixture.h"
#include "TablePicture.h"
#include "app/ScreenDump.h"
#include "content/Layout.h"
#include "platform/ui/Image.h"

namespace cardova::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// An upright rectangle in canvas units with y growing upward, so top is the larger number. The
// comparison in overlaps is strict, so boxes that merely share an edge do not overlap; the one in
// holds is inclusive, so a box holds another of exactly its own size.
struct Box {
    float left, right, bottom, top;
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool holds(const Box& o) const { return left <= o.left && right >= o.right && bottom <= o.bottom && top >= o.top; }
};

// Where an element shows on the canvas.
Box boxOf(const platform::GameObject& g) {
    // Position is taken as the element's centre, and half the scaled size is laid off to each
    // side. The absolute value keeps left below right when an element is mirrored by a negative
    // scale. Rotation is not considered.
    const platform::Vec3 p = g.position(), s = g.lossyScale();
    const float w = g.size().x * std::fabs(s.x) / 2, h = g.size().y * std::fabs(s.y) / 2;
    return {p.x - w, p.x + w, p.y - h, p.y + h};
}

// The rank and suit printed in a card's upper left corner (and, turned, the lower right).
Box upperLeftIndex(const Box& c) {
    // The index area is a share of the card's box as shown, so it follows whatever scale the card
    // has on the table.
    const float w = (c.right - c.left) * content::layout::cardIndexShare.x,
                h = (c.top - c.bottom) * content::layout::cardIndexShare.y;
    return {c.left, c.left + w, c.top - h, c.top};
}
Box lowerRightIndex(const Box& c) {
    const float w = (c.right - c.left) * content::layout::cardIndexShare.x,
                h = (c.top - c.bottom) * content::layout::cardIndexShare.y;
    return {c.right - w, c.right, c.bottom, c.bottom + h};
}

// Adds reading the table as a player sees it: the screen as text through dump, and the cards of a
// hand through rowOf, for geometry.
class TableLook : public TableFixture {
protected:
    // Cards go player, dealer, player, hole card, then the draws in order. A failed press ends
    // only this helper, not the test that called it.
    void deal(std::initializer_list<const char*> cards) {
        stack.assign(cards.begin(), cards.end());
        ASSERT_TRUE(press("DealButton"));
    }
    std::string dump() const { return app::dumpScreen(engine->scene()); }
    // Keeps the order of the hand's children, which callers rely on: front is the first card dealt
    // to the row, back the one lying on top. The hole card's cover has no Card, so it is left out;
    // an unset hand gives an empty row.
    std::vector<const platform::GameObject*> rowOf(const platform::Ref<platform::GameObject>& hand) const {
        std::vector<const platform::GameObject*> out;
        if (const platform::GameObject* h = hand.get())
            for (const auto& c : h->children())
                if (c->activeInHierarchy() && c->get<Card>()) out.push_back(c.get());
        return out;
    }
};

TEST_F(TableLook, PayoutTokensGrowToAtMostThreeTimesTheirSize) {
    // 20 against 17: a win pays coins and experience, both flown as tokens.
    deal({"TEN", "TEN", "QUEEN", "SEVEN"});
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("StandButton"));
    float largest = 0, tokenSize = 0;
    int flying = 0;
    // Four seconds, looked at frame by frame, because the greatest width is reached somewhere in
    // mid-flight. A token 40 wide may grow to 120.5 and must at some point pass 72.
    for (int f = 0; f < 4 * 60; ++f) {
        engine->frame(kFrame);
        for (const char* effect : {"CoinEffect", "XPEffect"})
            for (const auto& token : find(effect)->children()) {
                // Inactive children and those without a picture are not tokens in flight.
                if (!token->activeSelf() || token->get<platform::Image>() == nullptr) continue;
                ++flying;
                tokenSize = token->size().x;
                largest = std::max(largest, boxOf(*token).right - boxOf(*token).left);
            }
    }
    // Without this, a run with no tokens would meet the upper limit, as 0 is at most 0.5.
    ASSERT_GT(flying, 0) << "no token flew";
    EXPECT_LE(largest, 3.0f * tokenSize + 0.5f);
    EXPECT_GT(largest, 1.8f * tokenSize) << "the tokens still swell along their arc";
}

TEST_F(TableLook, HoleCardIsItsBackAtTheCardsSizeAndTurnsOverBeforeItsCountShows) {
    deal({"EIGHT", "SEVEN", "TWO", "QUEEN"});
    // Mid-flight and at rest, nothing of the queen shows.
    step(1.8f + 0.25f);
    EXPECT_THAT(dump(), Not(HasSubstr("card:QUEEN"))) << "the hole card in flight";
    ASSERT_TRUE(waitForTurn());
    EXPECT_THAT(dump(), Not(HasSubstr("card:QUEEN")));
    EXPECT_THAT(dump(), HasSubstr("card:back"));
    const auto dealer = rowOf(table->dealerCards);
    // The up card and the hole card; the cover is compared separately below.
    ASSERT_EQ(dealer.size(), 2u);
    ASSERT_TRUE(table->hiddenCard);
    const Box up = boxOf(*dealer[0]), hole = boxOf(*dealer[1]), cover = boxOf(*table->hiddenCard);
    EXPECT_FLOAT_EQ(cover.left, hole.left);
    EXPECT_FLOAT_EQ(cover.right, hole.right);
    EXPECT_FLOAT_EQ(cover.top, hole.top);
    EXPECT_FLOAT_EQ(cover.bottom, hole.bottom);

    // As drawn: the back is exactly as tall as the up card and ends where the card ends.
    TablePicture picture;
    // Strips clear of the rounded corners; the two pictures' rims differ by a pixel or two.
    const float midY = (hole.top + hole.bottom) / 2, rightStrip = hole.right - 20, centre = (hole.left + hole.right) / 2;
    ASSERT_TRUE(picture.draw(engine->scene(), 0));
    EXPECT_NEAR(picture.heightOfRunAt(rightStrip, midY), picture.heightOfRunAt(up.left + 20, midY), 2);
    EXPECT_NEAR(picture.rightEdgeFrom(centre, midY), TablePicture::px(hole.right), 2);
    EXPECT_EQ(label("DealerScore"), "7");

    // Near the right edge a card at full width covers this point and a narrowed one leaves the
    // felt bare, so one sample tells the two apart.
    const float edgeStrip = hole.right - 8;  // past the up card
    // Standing turns it: first the back shrinks across with nothing under it,
    // then the face grows; only then does the total count it.
    ASSERT_TRUE(press("StandButton"));
    // The looks come 0.1, 0.3 and 0.45 seconds after the press: back shrinking, face growing, face
    // at full width. They depend on the length of the turn, so a change to its timing must move
    // them too.
    step(0.1f);
    ASSERT_TRUE(picture.draw(engine->scene(), 0));
    EXPECT_FALSE(picture.at(centre, midY).felt()) << "the back, narrowed";
    EXPECT_TRUE(picture.at(edgeStrip, midY).felt()) << "no face under the shrinking back";
    EXPECT_EQ(label("DealerScore"), "7");
    step(0.2f);
    ASSERT_TRUE(picture.draw(engine->scene(), 0));
    EXPECT_FALSE(picture.at(centre, midY).felt()) << "the face, growing";
    EXPECT_TRUE(picture.at(edgeStrip, midY).felt());
    EXPECT_THAT(dump(), Not(HasSubstr("card:back")));
    EXPECT_EQ(label("DealerScore"), "7");
    step(0.15f);
    ASSERT_TRUE(picture.draw(engine->scene(), 0));
    EXPECT_TRUE(picture.at(edgeStrip, midY).white()) << "face up at full width";
    EXPECT_THAT(dump(), HasSubstr("card:QUEEN"));
    // Seven and queen make 17, on which the dealer stands, so no further card changes the total.
    EXPECT_EQ(label("DealerScore"), "17");
}

// Has the same name as the struct in the result badge tests; the unnamed namespaces keep the two
// apart.
struct BadgeCase {
    const char* name;
    std::vector<std::string> deck;
    std::vector<std::string> presses;
    std::vector<std::pair<std::string, std::string>> shown;  // badge, the picture it shows
};

// Lets GoogleTest name the case in a failure message.
std::ostream& operator<<(std::ostream& o, const BadgeCase& c) { return o << c.name; }

// In the long row the dealer draws 2, 3, 2, 2, 4 and 10 for 23, six cards that crowd the badge. In
// the split, the left hand stands on 8 and 9, the right takes 2 and then 7, and both push against
// the dealer's 17.
const BadgeCase kBadgeCases[] = {
    {"DealerWins", {"EIGHT", "SEVEN", "TWO", "QUEEN"}, {"StandButton"},
     {{"Lost", "badge:LOST"}, {"winDealer", "badge:DEALER WINS"}}},
    {"PlayerBusts", {"TEN", "TEN", "FIVE", "SEVEN", "KING"}, {"HitButton"},
     {{"Burst", "badge:BUST"}, {"winDealer", "badge:DEALER WINS"}}},
    {"DealerBustsOnALongRow", {"TEN", "TWO", "NINE", "THREE", "TWO", "TWO", "FOUR", "TEN"}, {"StandButton"},
     {{"Win", "badge:WIN"}, {"burstDealer", "badge:DEALER BUSTS"}}},
    {"Natural", {"ACE", "TEN", "KING", "NINE"}, {},
     {{"Blackjack", "badge:BLACKJACK"}, {"lostDealer", "badge:DEALER LOSES"}}},
    {"Push", {"TEN", "TEN", "NINE", "NINE"}, {"StandButton"},
     {{"Draw", "badge:PUSH"}, {"drawDealer", "badge:DEALER PUSH"}}},
    {"SplitPushPush", {"EIGHT", "TEN", "EIGHT", "SEVEN", "NINE", "TWO", "SEVEN"},
     {"SplitButton", "StandButton", "HitButton", "StandButton"},
     {{"Draw1", "badge:PUSH"}, {"Draw2", "badge:PUSH"}, {"drawDealer", "badge:DEALER PUSH"}}},
};

class Badges : public TableLook, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(Badges, NameTheirSideAndLeaveEveryCornerIndexInSight) {
    const BadgeCase& c = GetParam();
    stack.assign(c.deck.begin(), c.deck.end());
    strictDeck = true;
    ASSERT_TRUE(press("DealButton"));
    // A fatal failure inside a helper returns only from the helper; the wrapper ends the test here
    // as well.
    ASSERT_NO_FATAL_FAILURE(playTurns(c.presses));
    ASSERT_TRUE(waitForIdle());
    step(1);

    const std::string d = dump();
    for (const auto& [badge, picture] : c.shown) {
        EXPECT_TRUE(shown(badge)) << badge;
        // The closing line break pins the whole picture name, so a longer name with the same
        // beginning does not match.
        EXPECT_THAT(d, HasSubstr("picture " + badge + " " + picture + "\n"));
    }
    // Every corner index stays readable: no badge lies over one. Cards overlap
    // in a row, so only the card on top shows its lower right corner.
    std::vector<Box> indices;
    // Hands without cards give empty rows, so split and unsplit cases share this loop.
    for (const auto* hand : {&table->dealerCards, &table->playerCards, &table->playerCardSplit_1,
                             &table->playerCardSplit_2}) {
        const auto row = rowOf(*hand);
        for (const auto* card : row) indices.push_back(upperLeftIndex(boxOf(*card)));
        if (!row.empty()) indices.push_back(lowerRightIndex(boxOf(*row.back())));
    }
    // A plain deal gives six: two upper corners and one lower for each side. With an empty list
    // the overlap check would pass without comparing anything.
    ASSERT_GE(indices.size(), 4u);
    for (const auto& [badge, picture] : c.shown)
        for (const Box& index : indices) EXPECT_FALSE(boxOf(*find(badge)).overlaps(index)) << badge;
}

INSTANTIATE_TEST_SUITE_P(Table, Badges, ::testing::ValuesIn(kBadgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableLook, TotalsShowOnlyWhileTheirHandHasCards) {
    const char* totals[] = {"PlayerScore", "DealerScore", "PlayerScoreSplit1", "PlayerScoreSplit2"};
    auto noTotalShown = [&](const char* when) {
        for (const char* t : totals) EXPECT_FALSE(shown(t)) << t << " " << when;
        // The quotes are part of the match, so a total of 10 is not taken for a 0.
        EXPECT_THAT(dump(), Not(HasSubstr("label \"0\"\n"))) << when;
    };
    noTotalShown("before the first deal");

    deal({"EIGHT", "TEN", "EIGHT", "SEVEN", "TEN", "KING"});
    step(0.5f);
    EXPECT_TRUE(shown("PlayerScore"));
    EXPECT_FALSE(shown("DealerScore")) << "the dealer's card is still on its way";
    step(0.8f);
    EXPECT_TRUE(shown("DealerScore"));
    EXPECT_EQ(label("DealerScore"), "10");

    // A split hand, then leaving the table and coming back.
    ASSERT_NO_FATAL_FAILURE(pressInTurn({"SplitButton", "StandButton", "StandButton"}));
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(shown("PlayerScoreSplit1"));
    // Leaves and returns within the same run, so totals left over from the split hand would still
    // be there to show.
    ASSERT_TRUE(press("BackButton"));
    step(0.5f);
    ASSERT_TRUE(press("PlayButton"));
    step(1);
    noTotalShown("back at the table after a split hand");
}

// The rules printed on the felt give what a blackjack and a win really pay,
// as the coins show it, and the stake reads as one.
TEST_F(TableLook, TheRulesOnTheFeltUseTheFiguresTheTablePays) {
    // Gives the payout as a multiple of the stake. The balance is read before the stake leaves it,
    // so the stake is added back: a win netting 10 on 20 gives (10 + 20) / 20 = 1.5, a natural
    // netting 20 gives 2. The figure 20 must match the bet the table opens with.
    const auto paidFor = [&](std::initializer_list<const char*> cards, bool stand) {
        const int before = stored(GameGlobal::PLAYERCOIN);
        deal(cards);
        if (stand) {
            // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
            // returns a value.
            EXPECT_TRUE(waitForTurn());
            EXPECT_TRUE(press("StandButton"));
        }
        EXPECT_TRUE(waitForIdle());
        step(1.5f);
        const int stake = 20;
        return static_cast<double>(stored(GameGlobal::PLAYERCOIN) - before + stake) / stake;
    };
    const double natural = paidFor({"ACE", "NINE", "KING", "EIGHT"}, false);
    const double win = paidFor({"TEN", "TEN", "QUEEN", "SEVEN"}, true);
    const auto figure = [](double k) {
        char text[16];
        // The %g format drops trailing zeros, giving 2x and 1.5x as the felt prints them.
        std::snprintf(text, sizeof text, "%gx", k);
        return std::string(text);
    };
    const std::string rules = label("TableRules");
    EXPECT_THAT(rules, HasSubstr("17"));
    EXPECT_THAT(rules, HasSubstr("Blackjack pays " + figure(natural)));
    EXPECT_THAT(rules, HasSubstr("Win pays " + figure(win)));
    EXPECT_TRUE(shown("TableRules"));
    EXPECT_EQ(label("BetCaption"), "BET");
    EXPECT_TRUE(shown("BetCaption"));
}

TEST_F(TableLook, MarkUnderTheSplitHandInPlayMovesWhenTheLeftHandEnds) {
    struct Case {
        const char* name;
        std::vector<std::string> deck;
        std::vector<std::string> leftPresses;  // what ends the left hand
    };
    // The left hand ends on 18 by standing, or on 8 + 5 + 10 = 23 by busting. Either way the nine
    // is then the right hand's second card.
    const Case cases[] = {
        {"LeftStands", {"EIGHT", "TEN", "EIGHT", "SEVEN", "TEN", "NINE"}, {"StandButton"}},
        {"LeftBusts", {"EIGHT", "TEN", "EIGHT", "SEVEN", "FIVE", "KING", "NINE"}, {"HitButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new run, so objects found in the previous case are gone; the mark has to be
        // looked up again in each pass.
        ASSERT_NO_FATAL_FAILURE(dealAfresh(c.deck));
        ASSERT_TRUE(waitForTurn());
        EXPECT_FALSE(shown("ActiveHandMark")) << "an unsplit hand needs no mark";
        ASSERT_TRUE(press("SplitButton"));
        ASSERT_TRUE(waitForTurn());
        const platform::GameObject* mark = find("ActiveHandGlow");
        ASSERT_NE(mark, nullptr);
        // These are copies of where each hand's first card lies now. The checks after the left
        // hand ends use the same boxes, so they count on those cards staying in place.
        const Box left = boxOf(*rowOf(table->playerCardSplit_1).front()),
                  right = boxOf(*rowOf(table->playerCardSplit_2).front());
        EXPECT_TRUE(shown("ActiveHandMark"));
        EXPECT_TRUE(boxOf(*mark).holds(left)) << "under the left hand";
        EXPECT_FALSE(boxOf(*mark).overlaps(right));

        ASSERT_NO_FATAL_FAILURE(pressInTurn(c.leftPresses));
        ASSERT_TRUE(waitForTurn());
        // Gives the mark time to arrive under the right hand before its place is measured.
        step(0.4f);
        EXPECT_TRUE(shown("ActiveHandMark"));
        EXPECT_TRUE(boxOf(*mark).holds(right)) << "under the right hand";
        EXPECT_FALSE(boxOf(*mark).overlaps(left));

        ASSERT_TRUE(press("StandButton"));
        ASSERT_TRUE(waitForIdle());
        EXPECT_FALSE(shown("ActiveHandMark")) << "the hand is settled";
    }
}

}  // namespace
}  // namespace cardova::testing
