/*
 * Checks that the menu scene is wired for money: the hub holds its screens, and a stake leaves the
 * saved coins and then the label on the table. Each test gets a new engine on an in-memory store,
 * with one frame already run. Presses act through the scene's own buttons, and run() gives slides
 * and labels time to catch up.
 */
#include <gtest/gtest.h>

#include <string>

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

namespace cardova {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The real menu scene, as the player meets it, seen from the money side.
class MenuScene : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    // A negative amount leaves PLAYERCOIN unset, so the game's own starting balance applies; 0 is
    // stored as a real, empty balance.
    void start(int storedCoins = -1) {
        GameGlobal::resetStatics();
        // The old engine and its scene go before the new one is built, so a second start() never
        // has two alive.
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
    // Two references to one panel would pass the checks above, so the panels are also compared.
    EXPECT_NE(hub->homeHUD.get(), hub->gamePlayHUD.get());
    EXPECT_TRUE(hub->playerProfile);
    EXPECT_TRUE(hub->homeScreen);
    EXPECT_TRUE(hub->levelupScreen);
    EXPECT_TRUE(hub->dailyOffers);
    EXPECT_TRUE(hub->missionScreen);
    // No coins were stored, so this is the starting balance.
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
    // Read with no frame since the press: 2000 - 50 = 1950 must already be in the store. The label
    // gets 1.2 s to follow.
    EXPECT_EQ(engine().prefs().getInt("PLAYERCOIN"), 1950);
    run(1.2f);
    EXPECT_EQ(SubScreenPopup::Instance()->gamePlayHUD->playerCoins->text, "1950");
}

}  // namespace
}  // namespace cardova
