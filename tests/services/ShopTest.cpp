/*
 * Checks what the shop screen reads from the preference store, when it reads it and what it writes
 * back. Most tests open the shop through the menu of a full game run; the last one puts a bare
 * ShopScript on its own engine to control the state it starts from.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "player/GameGlobal.h"
#include "player/MainApp.h"
#include "rewards/ShopScript.h"
#include "support/GameRun.h"

namespace cardova {
namespace {

using cardova::testing::GameRun;
using cardova::testing::phone;

// The 0.4 s let the opening animation finish, which the full-scale check on the panel relies on. A
// failed ASSERT returns from this helper alone; the calling test carries on.
void openShop(GameRun& s) {
    ASSERT_TRUE(s.press("ShopButton"));
    s.run(0.4f);
}

TEST(Shop, EachOpeningReadsTheStoreAndAnOpenShopKeepsWhatItRead) {
    GameRun s(phone({.saved = {{"PLAYERCOIN", 700}}}));
    s.engine().prefs().setString("PLAYERNAME", "Rita");
    openShop(s);
    EXPECT_EQ(s.text("ShopCoins"), "700");
    EXPECT_EQ(s.text("ShopPlayerName"), "Rita");
    EXPECT_EQ(s.text("ShopPlayerLevel"), "1");
    EXPECT_FLOAT_EQ(s.object("ShopScreen/Panel").localScale().x, 1.0f);
    MainApp::instance->FirePlayerCoinUpdateEvent(1000);
    EXPECT_EQ(s.text("ShopCoins"), "700");
    ASSERT_TRUE(s.press("ShopScreen/Panel/CloseButton"));
    // The two runs bracket the end of the closing animation: still active after 0.29 s, inactive
    // by 0.34 s.
    s.run(0.29f);
    EXPECT_TRUE(s.object("ShopScreen").activeSelf());  // inactive once the shrink is over
    s.run(0.05f);
    EXPECT_FALSE(s.object("ShopScreen").activeSelf());
    openShop(s);
    EXPECT_EQ(s.text("ShopCoins"), "1700");
}

// Three bytes are invalid here: FF and FE cannot occur in UTF-8, and the final C3 opens a two-byte
// sequence that never continues. The replacement is for display; the stored string must stay byte
// for byte the same.
TEST(Shop, AStoredNameWithInvalidBytesIsShownWithMarksAndKeptAsStored) {
    GameRun s(phone());
    const std::string stored = "Ann\xFF\xFELee\xC3";
    s.engine().prefs().setString("PLAYERNAME", stored);
    openShop(s);
    EXPECT_EQ(s.text("ShopPlayerName"), "Ann\xEF\xBF\xBD\xEF\xBF\xBDLee\xEF\xBF\xBD");  // each invalid byte: U+FFFD
    EXPECT_EQ(s.engine().prefs().getString("PLAYERNAME"), stored);
}

TEST(Shop, FreeCoinsWithAdvertsOffDoNothingVisible) {
    GameRun s(phone({.adsOn = false}));
    openShop(s);
    // Counted after the shop is open, so sounds from opening it do not blur the comparison.
    const int clicks = s.soundCount("ButtonSound");
    ASSERT_TRUE(s.press("ShopFreeCoinsButton"));
    s.run(1.0f);
    EXPECT_EQ(s.soundCount("ButtonSound"), clicks);
    EXPECT_TRUE(s.ads().calls().empty());
    EXPECT_TRUE(s.object("ShopScreen").get<ShopScript>()->isAdShownFromShop);
}

TEST(Shop, FirstRunWithoutSavedCoinsStoresTheBalanceInMemory) {
    platform::Engine engine;
    // The reset comes before the assignment so that it cannot wipe the 1234.
    GameGlobal::resetStatics();
    GameGlobal::playerCoins = 1234;
    platform::Ref<platform::GameObject> root;
    engine.buildScene("Shop", [&](platform::Scene&) {
        platform::GameObject& obj = platform::GameObject::create("Shop");
        auto& shop = obj.add<ShopScript>();
        shop.coinsText = platform::GameObject::create("Coins", &obj).add<platform::Text>().ref<platform::Text>();
        shop.coinsCount = 5;
        // The object is created inside the callback, so a Ref carries it out to the checks.
        root = obj.ref();
    });
    // The store and the label are checked after this one frame, with no button pressed: running
    // the script is enough to save and show the balance.
    engine.frame(1.0f / 60);
    ShopScript& shop = *root->get<ShopScript>();
    EXPECT_EQ(engine.prefs().getInt("PLAYERCOIN"), 1234);
    EXPECT_EQ(shop.coinsText->text, "1234");
    EXPECT_EQ(shop.coinsCount, 5);  // left as it was
}

}  // namespace
}  // namespace cardova
