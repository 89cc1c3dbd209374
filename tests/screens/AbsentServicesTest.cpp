#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/GamePlayScreen.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "player/GameGlobal.h"
#include "player/MainApp.h"
#include "screens/SubScreenPopup.h"

namespace cardova {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A scene with the event hub, the screen hub and the betting side but none of
// the screens, panels or services they call: every call logs and goes on.
TEST(AbsentServices, EveryMoneyOperationLogsAndGoesOn) {
    GameGlobal::resetStatics();
    std::vector<std::string> lines;
    platform::Log::setSink([&](platform::LogLevel, std::string_view l) { lines.emplace_back(l); });
    {
        platform::Engine engine;
        GamePlayScreen* screen = nullptr;
        engine.buildScene("Bare", [&](platform::Scene&) {
            platform::GameObject::create("MainApp").add<MainApp>();
            platform::GameObject::create("SubScreenPopup").add<SubScreenPopup>();
            screen = &platform::GameObject::create("GamePlayScreen").add<GamePlayScreen>();
        });
        engine.frame(kFrame);
        engine.prefs().setInt("PLAYERCOIN", 500);
        engine.prefs().setInt("PLAYERXP", 45);

        EXPECT_FALSE(screen->onDealClick());
        screen->onResult(1.5f);
        screen->onSurrenderClick();
        screen->onDoubleDownClick();
        screen->onDoubleBetClick();
        screen->onPlusBetClick();
        screen->onMinusClick();
        screen->onPlayerHUDClick();
        screen->tweenDealButton(true);
        screen->tweenSurrenderButton(false);
        MainApp::instance->FirePlayerXPUpdateEvent(10);  // meets level 1's 50 with no level-up screen
        MainApp::UpdatePlayerProfileData(ProfileDataType::MATCHPLAYED);
        MainApp::updateMissionData(MissionType::WIN);
        for (int i = 0; i < 90; ++i) engine.frame(kFrame);
        screen->onBackButtonClick();
        engine.frame(kFrame);

        // The store still took what it could: the payout and the surrender, the experience and the mission.
        EXPECT_EQ(engine.prefs().getInt("PLAYERCOIN"), 500 + 30 + 10);
        EXPECT_EQ(engine.prefs().getInt("PLAYERXP"), 55);
        EXPECT_EQ(engine.prefs().getInt("MISSION_1"), 1);
        EXPECT_FALSE(engine.prefs().hasKey("MATCHESPLAYED"));
    }
    platform::Log::setSink(nullptr);
    EXPECT_FALSE(lines.empty());
    for (const std::string& l : lines) EXPECT_EQ(l.find("failed"), std::string::npos) << l;
}

}  // namespace
}  // namespace cardova
