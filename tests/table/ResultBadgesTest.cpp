// A hand's result is read against the dealer's cards: while the hole card is
// still turning over, nothing of the settlement shows (no badge, no chip
// leaving the felt, no coin or experience token, no net figure, no count-up
// or its sound, no experience bar moving), though the hand is saved at once;
// all of it shows as soon as the face is fully up. A hand that ends without
// turning the hole card shows its result at once.
#include "TableFixture.h"

#include <gmock/gmock.h>

#include <cmath>

#include "betting/BetSpot.h"
#include "effects/CollectionEffectMaker.h"
#include "effects/CollectionEffectProjectile.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "player/LevelUpScript.h"
#include "player/UserStatsManager.h"

namespace cardova::testing {
namespace {

enum class ChipsTo { Player, Dealer };

struct BadgeCase {
    const char* name;
    std::vector<std::string> deck;     // player, dealer, player, hole, then draws
    std::vector<std::string> presses;  // at each turn
    std::vector<std::string> badges;   // what the result shows
    ChipsTo chips;
    const char* net;                   // the net figure
    bool paid;                         // coins come back: coin tokens, a count-up and its sound
    bool experience;                   // experience tokens and the bar
};

std::ostream& operator<<(std::ostream& o, const BadgeCase& c) { return o << c.name; }

// What a player sees of a settlement, besides the badges.
struct SettlementSeen {
    std::string coins;       // the table panel's balance
    platform::Vec3 chips;    // the stake's stack
    bool coinTokens = false, xpTokens = false;
    bool netFigure = false;
    float xpFill = 0;
    int coinSounds = 0;
};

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

    static bool tokensShown(const platform::Ref<CollectionEffectMaker>& maker) {
        for (const auto& t : maker->collectionProjectiles)
            if (t && t->gameObject().activeInHierarchy()) return true;
        return false;
    }
    UserStatsManager& panel() const { return *betting->gamePlayHud; }
    SettlementSeen seen() const {
        SettlementSeen s;
        s.coins = panel().playerCoins->text;
        s.chips = find("Stake0")->position();
        s.coinTokens = tokensShown(table->effectMaker);
        s.xpTokens = tokensShown(betting->xpAnimMaker);
        s.netFigure = shown("HandResult");
        s.xpFill = panel().playerXPProgress->fillAmount();
        s.coinSounds = run->soundCount("CoinSound") + run->soundCount("CoinDecreaseSound");
        return s;
    }
    static float distance(platform::Vec3 a, platform::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_P(ResultBadges, ShowOnlyOnceTheHoleCardIsFaceUp) {
    const BadgeCase& c = GetParam();
    const BetSpot& spot = *engine->findObjectOfType<BetSpot>();
    const platform::Vec3 chipsTo = (c.chips == ChipsTo::Player ? spot.toPlayer : spot.toDealer)->position();
    stack.assign(c.deck.begin(), c.deck.end());
    ASSERT_TRUE(press("DealButton"));
    // The stake's count-up sounds as it starts; the next coin sound is the payout's.
    const int soundsAtDeal = seen().coinSounds;
    // A natural settles by itself; otherwise the player's presses end the hand.
    pressInTurn(c.presses);
    // The hole card's width as dealt, face down, is the face's full width.
    float fullWidth = 0;
    bool sawTurning = false;
    std::optional<SettlementSeen> atSettle;  // from the frame the hand is settled
    int savedAtSettle = 0;
    int frame = 0;
    for (; frame < 6 * 60; ++frame) {
        if (fullWidth == 0 && hole() && holeSeen(1e9f) == Hole::Back) fullWidth = hole()->localScale().x;
        const Hole hole = fullWidth > 0 ? holeSeen(fullWidth) : Hole::Back;
        if (hole == Hole::FaceUp) break;
        sawTurning |= hole == Hole::Turning;
        for (const auto& b : c.badges) EXPECT_FALSE(shown(b)) << b << " while the hole card is not up, frame " << frame;
        const SettlementSeen now = seen();
        if (!atSettle && !steps.empty()) {
            atSettle = now;
            savedAtSettle = stored(GameGlobal::PLAYERCOIN);
        }
        EXPECT_FALSE(now.coinTokens) << "coin tokens fly before the hole card is up, frame " << frame;
        EXPECT_FALSE(now.xpTokens) << "experience tokens fly before the hole card is up, frame " << frame;
        EXPECT_FALSE(now.netFigure) << "the net figure shows before the hole card is up, frame " << frame;
        if (atSettle) {
            EXPECT_EQ(now.coins, atSettle->coins) << "the balance counts before the hole card is up, frame " << frame;
            EXPECT_LT(distance(now.chips, atSettle->chips), 0.5f) << "the chips leave before the hole card is up, frame " << frame;
            EXPECT_EQ(now.xpFill, atSettle->xpFill) << "the experience bar moves before the hole card is up, frame " << frame;
        }
        EXPECT_EQ(now.coinSounds, soundsAtDeal) << "a coin sound before the hole card is up, frame " << frame;
        engine->frame(kFrame);
    }
    ASSERT_EQ(holeSeen(fullWidth), Hole::FaceUp);
    EXPECT_TRUE(sawTurning) << "the hole card was seen turning";
    ASSERT_TRUE(atSettle) << "the hand was settled while the hole card turned";
    // The face's turn ends with its tween, the wait for it a frame later at most.
    engine->frame(kFrame);
    for (const auto& b : c.badges) EXPECT_TRUE(shown(b)) << b << " once the face is up";

    // Then the rest of the settlement, in the next few tenths of a second.
    bool coinTokens = false, xpTokens = false, netFigure = false;
    for (int f = 0; f < 18; ++f) {
        const SettlementSeen now = seen();
        coinTokens |= now.coinTokens;
        xpTokens |= now.xpTokens;
        netFigure |= now.netFigure;
        engine->frame(kFrame);
    }
    const SettlementSeen after = seen();
    EXPECT_LT(distance(after.chips, chipsTo), 0.8f * distance(atSettle->chips, chipsTo))
        << "the chips go to the " << (c.chips == ChipsTo::Player ? "player" : "dealer");
    EXPECT_EQ(coinTokens, c.paid) << "coin tokens";
    EXPECT_EQ(xpTokens, c.experience) << "experience tokens";
    EXPECT_TRUE(netFigure) << "the net figure";
    EXPECT_THAT(run->dump(), ::testing::HasSubstr("label \"" + std::string(c.net) + "\"\n"));
    EXPECT_EQ(after.coins != atSettle->coins, c.paid) << "the balance counts";
    EXPECT_EQ(after.coinSounds > soundsAtDeal, c.paid) << "the count-up's sound";
    EXPECT_EQ(after.xpFill != atSettle->xpFill, c.experience) << "the experience bar";

    ASSERT_TRUE(waitForIdle());
    step(2.0f);
    for (const auto& b : c.badges) EXPECT_TRUE(shown(b)) << b << " at rest";
    // Only the showing waited: the hand was saved as it settled.
    EXPECT_EQ(stored(GameGlobal::PLAYERCOIN), savedAtSettle);
    EXPECT_EQ(panel().playerCoins->text, std::to_string(savedAtSettle)) << "the balance rests on the saved one";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResultBadges,
    ::testing::Values(
        // 20 against 17: the dealer stands on the turned card.
        BadgeCase{"StandAndWin", {"TEN", "NINE", "QUEEN", "EIGHT"}, {"StandButton"}, {"Win", "lostDealer"},
                  ChipsTo::Player, "+10", true, true},
        BadgeCase{"StandAndLose", {"TEN", "TEN", "SEVEN", "NINE"}, {"StandButton"}, {"Lost", "winDealer"},
                  ChipsTo::Dealer, "\u221220", false, false},
        BadgeCase{"StandAndPush", {"TEN", "TEN", "EIGHT", "EIGHT"}, {"StandButton"}, {"Draw", "drawDealer"},
                  ChipsTo::Player, "\u00b10", true, false},
        // The hole card turns once the busting card has landed.
        BadgeCase{"HitAndBust", {"TEN", "NINE", "SIX", "EIGHT", "KING"}, {"HitButton"}, {"Burst", "winDealer"},
                  ChipsTo::Dealer, "\u221220", false, false},
        // A natural against a dealer's 17, settled while the hole card turns.
        BadgeCase{"Natural", {"ACE", "NINE", "KING", "EIGHT"}, {}, {"lostDealer"}, ChipsTo::Player, "+20", true,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

class ResultWithTheHoleCardDown : public TableFixture {};

// A win that completes the level: the level is saved as the hand settles, the
// level-up popup opens once the hole card is face up.
TEST_F(ResultWithTheHoleCardDown, ALevelReachedByAHandOpensOnceTheHoleCardIsUp) {
    platform::PlayerPrefs::SetInt(GameGlobal::PLAYERXP, GameGlobal::requiredXP(1) - GameGlobal::xpGivenOnWin);
    stack.assign({"TEN", "NINE", "QUEEN", "EIGHT"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("StandButton"));
    EXPECT_EQ(stored(GameGlobal::PLAYERLEVEL), 2) << "saved as the hand settles";
    EXPECT_EQ(stored(LevelUpScript::PENDINGREWARD), 2);
    int frames = 0;
    for (; frames < 60 && !shown("Win"); ++frames) {
        EXPECT_FALSE(shown("LevelUpScreen")) << "the level-up opens before the hole card is up, frame " << frames;
        engine->frame(kFrame);
    }
    ASSERT_TRUE(shown("Win"));
    EXPECT_GT(frames, 10) << "the hole card took its time to turn";
    EXPECT_TRUE(shown("LevelUpScreen")) << "with the result";
}

// A surrender never turns the hole card: its result shows at once.
TEST_F(ResultWithTheHoleCardDown, ASurrenderShowsItsResultAtOnce) {
    stack.assign({"TEN", "TEN", "SIX", "NINE"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    step(1.0f);  // the stake's count-up is over
    const std::string before = betting->gamePlayHud->playerCoins->text;
    const int sounds = run->soundCount("CoinSound");
    ASSERT_TRUE(press("SurrenderButton"));
    EXPECT_TRUE(shown("HandResult")) << "the net figure";
    EXPECT_THAT(run->dump(), ::testing::HasSubstr("label \"\u221210\"\n"));
    EXPECT_EQ(run->soundCount("CoinSound"), sounds + 1) << "the half stake back counts up";
    step(0.2f);
    EXPECT_NE(betting->gamePlayHud->playerCoins->text, before) << "the balance counts";
    EXPECT_TRUE(table->hiddenCard->activeInHierarchy()) << "the hole card stays face down";
}

}  // namespace
}  // namespace cardova::testing
