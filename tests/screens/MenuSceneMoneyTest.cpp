#include <gtest/gtest.h>

#include <string>

#include "betting/GamePlayScreen.h"
#include "content/Scenes.h"
#include "platform/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/GameGlobal.h"
#include "player/LevelUpScript.h"
#include "player/MissionsScreen.h"
#include "rewards/DailyOffers.h"
#include "screens/HomeScreen.h"
#include "screens/PlayerProfile.h"
#include "player/UserStatsManager.h"
#include "screens/SubScreenPopup.h"
#include "table/GamePlayHUD.h"

namespace cardova {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The real menu scene, as the player meets it, seen from the money side.
class MenuScene : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void start(int storedCoins = -1) {
        GameGlobal::resetStatics();
        engineHolder.reset();
        platform::Services services;
        auto prefs = std::make_unique<platform::MemoryPreferenceStore>();
        if (storedCoins >= 0) prefs->setInt("PLAYERCOIN", storedCoins);
        services.prefs = std::move(prefs);
        services.random = std::make_unique<platform::StdRandom>(7);
        engineHolder = std::make_unique<platform::Engine>(std::move(services));
        content::registerScenes(engine());
        engine().loadSceneNow("MenuScene");
        engine().frame(kFrame);
    }
    platform::Engine& engine() { return *engineHolder; }
    GamePlayHUD& table() { return *engine().findObjectOfType<GamePlayHUD>(true); }
    GamePlayScreen& betting() { return *engine().findObjectOfType<GamePlayScreen>(true); }
    // Deals until the player has a decision to make; a natural settles at once, so deal again.
    void dealToPlayerTurn() {
        for (int hand = 0; hand < 10; ++hand) {
            ASSERT_TRUE(press("DealButton"));
            for (int i = 0; i < 600 && !table().canTakePlayerAction() && table().phase() != TablePhase::Idle; ++i)
                engine().frame(kFrame);
            if (table().canTakePlayerAction()) return;
            run(1.5f);
        }
        FAIL() << "no hand reached the player's turn";
    }
    void playOut() {
        for (int i = 0; i < 1200 && table().phase() != TablePhase::Idle; ++i) engine().frame(kFrame);
        run(1.2f);
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine().frame(kFrame);
    }
    platform::GameObject& object(const char* name) {
        platform::GameObject* obj = engine().scene().find(name);
        if (!obj) throw std::runtime_error(std::string("no object ") + name);
        return *obj;
    }
    bool press(const char* name) { return object(name).get<platform::Button>()->press(); }

    std::unique_ptr<platform::Engine> engineHolder;
};

TEST_F(MenuScene, HubReachesEveryScreenTheMoneySideNeeds) {
    SubScreenPopup* hub = SubScreenPopup::Instance().get();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->homeHUD);
    EXPECT_TRUE(hub->gamePlayHUD);
    EXPECT_NE(hub->homeHUD.get(), hub->gamePlayHUD.get());
    EXPECT_TRUE(hub->playerProfile);
    EXPECT_TRUE(hub->homeScreen);
    EXPECT_TRUE(hub->levelupScreen);
    EXPECT_TRUE(hub->dailyOffers);
    EXPECT_TRUE(hub->missionScreen);
    EXPECT_EQ(hub->homeHUD->playerCoins->text, "2000");
    EXPECT_EQ(hub->homeHUD->playerName->text, "Guest_User");
}

TEST_F(MenuScene, PlayRaiseAndDealTakeTheStakeFromTheStore) {
    ASSERT_TRUE(press("PlayButton"));
    run(0.4f);
    ASSERT_TRUE(object("GamePlayScreen").activeInHierarchy());
    ASSERT_TRUE(press("PlusBetButton"));
    EXPECT_EQ(object("CurrentBetAmount").get<platform::Text>()->text, "50");
    ASSERT_TRUE(press("DealButton"));
    EXPECT_EQ(engine().prefs().getInt("PLAYERCOIN"), 1950);
    run(1.2f);
    EXPECT_EQ(SubScreenPopup::Instance()->gamePlayHUD->playerCoins->text, "1950");
}

TEST_F(MenuScene, DoubleDownTakesASecondStakeDealsOneCardAndKeepsTheDoubledBet) {
    ASSERT_TRUE(press("PlayButton"));
    run(0.4f);
    ASSERT_TRUE(press("PlusBetButton"));  // 50
    dealToPlayerTurn();
    const int afterStake = engine().prefs().getInt("PLAYERCOIN");
    const std::size_t cards = table().playerCards->childCount();
    ASSERT_TRUE(press("DoubleDownButton"));
    EXPECT_EQ(engine().prefs().getInt("PLAYERCOIN"), afterStake - 50);
    EXPECT_EQ(betting().currentBet, 100);
    EXPECT_TRUE(betting().isDoubleDownClicked);
    EXPECT_FALSE(object("DoubleDownButton").activeSelf());
    playOut();
    EXPECT_EQ(table().playerCards->childCount(), cards + 1);

    const int settled = engine().prefs().getInt("PLAYERCOIN");
    ASSERT_TRUE(press("DealButton"));
    EXPECT_EQ(engine().prefs().getInt("PLAYERCOIN"), settled - 100);
}

TEST_F(MenuScene, DoubleDownThatTheBalanceCannotCoverOpensTheOfferAndTheHandGoesOn) {
    start(90);
    ASSERT_TRUE(press("PlayButton"));
    run(0.4f);
    ASSERT_TRUE(press("PlusBetButton"));  // 50
    dealToPlayerTurn();
    ASSERT_EQ(engine().prefs().getInt("PLAYERCOIN"), 40);
    ASSERT_TRUE(press("DoubleDownButton"));
    DailyOffers& offers = *SubScreenPopup::Instance()->dailyOffers;
    EXPECT_EQ(offers.openCount(), 1);
    EXPECT_TRUE(offers.lastOpenedInsufficient());
    EXPECT_EQ(engine().prefs().getInt("PLAYERCOIN"), 40);
    EXPECT_EQ(betting().currentBet, 50);
    EXPECT_FALSE(betting().isDoubleDownClicked);
    EXPECT_TRUE(table().canTakePlayerAction());
}

}  // namespace
}  // namespace cardova
