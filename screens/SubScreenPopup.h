#pragma once
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace cardova {

class PlayerProfile;
class MissionsScreen;
class UserStatsManager;
class HomeScreen;
class LevelUpScript;
class DailyOffers;
class SocialScript;
class InGamePopup;
class NetworkManager;
class ExitScript;
class ShopScript;
class PopupScript;

// The screen hub: every screen and both HUD panels, reached through
// SubScreenPopup::Instance(). From its first enabling to its destruction it
// handles the coin and experience events (hidden too): each change is stored
// at once and shown on every panel. While enabled, the back key quits.
// The scene sets the references; screens still to come may stay empty.
class SubScreenPopup : public platform::Component {
public:
    static platform::Ref<SubScreenPopup> _instance;

    platform::Ref<PlayerProfile> playerProfile;
    platform::Ref<MissionsScreen> missionScreen;
    platform::Ref<UserStatsManager> homeHUD;
    platform::Ref<UserStatsManager> gamePlayHUD;
    platform::Ref<HomeScreen> homeScreen;
    platform::Ref<LevelUpScript> levelupScreen;
    platform::Ref<DailyOffers> dailyOffers;
    platform::Ref<SocialScript> socialScript;
    platform::Ref<InGamePopup> inGamepopup;
    platform::Ref<NetworkManager> networkManager;
    platform::Ref<ExitScript> exitScript;
    platform::Ref<ShopScript> shopScript;
    platform::Ref<PopupScript> popupScriptRef;

    // The live hub, found in the running scene when the cache is empty; empty when there is none.
    static platform::Ref<SubScreenPopup> Instance();
    // One of the live hub's screens or panels: Part(&SubScreenPopup::dailyOffers, "...").
    // When there is no hub or no such part, nullptr, and the log says what
    // goes undone for want of it (unless `undone` is empty: nothing is lost).
    template <class T>
    static T* Part(platform::Ref<T> SubScreenPopup::*part, std::string_view undone) {
        SubScreenPopup* hub = Instance().get();
        T* found = hub ? (hub->*part).get() : nullptr;
        if (!found && !undone.empty()) logMissing(undone);
        return found;
    }

    // The version check: opens the update popup when a newer version is out.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void updateUserCoin(int data);
    void updateUserXP(int data);
    platform::Routine updateProgressBar();
    // The experience bars (and a level reached) as they show the change.
    void showXP(float from, float to, bool levelReached);
    platform::Routine showXPInView(float from, float to, bool levelReached);

    int storedCoins() const { return coins; }
    int storedXP() const { return xp; }
    float fillBefore() const { return currentFillAmount; }
    float fillAfter() const { return nextFillAmount; }

private:
    static void logMissing(std::string_view undone);
    // Opens the update popup when the released version is newer than the running one.
    void checkVersion();
    int coins = 0;
    int xp = 0;
    float currentFillAmount = 0.0f;
    float nextFillAmount = 0.0f;
    platform::Subscription coinsSub_, xpSub_, backKeySub_, settingsIn_;
};

}  // namespace cardova
