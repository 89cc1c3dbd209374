#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace cardova {

enum class ProfileDataType { WIN = 0, PUSH = 1, BLACKJACK = 2, MATCHPLAYED = 3, LOST = 4 };
enum class MissionType { WIN = 0, BLACKJACK = 1, WINWITH17PLUS = 2 };
enum class XPRewardType { WinXP = 0, BlackjackXP = 1, missionCompleteXP = 2 };

// The reporting hub of the player record: the coin and experience events that
// the screen hub handles, and the statistics and mission reports of the table.
//
// The table reports a settled hand with the static calls
//   MainApp::UpdatePlayerProfileData(ProfileDataType::MATCHPLAYED);
//   MainApp::updateMissionData(MissionType::WIN);
// and grants experience through the live instance:
//   if (auto* app = MainApp::instance.get()) app->FirePlayerXPUpdateEvent(GameGlobal::xpGivenOnWin);
class MainApp : public platform::Component {
public:
    using UpdateUserProfileEvent = platform::Event<>;
    using UpdateUserCoinEvent = platform::Event<int>;
    using UpdateUserXPEvent = platform::Event<int>;

    static platform::Ref<MainApp> instance;
    static UpdateUserProfileEvent updatePlayerScreenEvent;
    static UpdateUserCoinEvent updatePlayerCoins;
    static UpdateUserXPEvent updatePlayerXP;

    static void FireUpdatePlayerScreenEvent();
    void FirePlayerCoinUpdateEvent(int data);
    void FirePlayerXPUpdateEvent(int data);

    static void UpdatePlayerProfileData(ProfileDataType result);
    static void updateMissionData(MissionType type);

    void HandleUserName();
    void HandleUserCoin();
    void HandleUserLevel();

    // Raises the coin event through the live instance; logs when there is none.
    static void fireCoins(int change);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace cardova
