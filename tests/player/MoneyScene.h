#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "betting/GamePlayScreen.h"
#include "content/HomeScreenContent.h"
#include "content/HudPanelContent.h"
#include "content/DailyOfferContent.h"
#include "content/LevelUpScreenContent.h"
#include "content/MissionsScreenContent.h"
#include "content/ProfileScreenContent.h"
#include "content/ServiceObjectsContent.h"
#include "effects/CollectionEffectMaker.h"
#include "platform/Engine.h"
#include "platform/ads/FakeAdvertClient.h"
#include "platform/games/FakeGamesService.h"
#include "platform/remote/FakeRemoteConfig.h"

namespace cardova {
class GamePlayHUD;
class UserStatsManager;
class SubScreenPopup;
class DailyOffers;
class AdManager;
class LeaderboardScript;
class LevelUpScript;
class PlayerProfile;
}  // namespace cardova

namespace cardova::moneytest {

// What is in the store before the scene starts.
struct SavedData {
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;
};

struct SceneOptions {
    bool tableShown = true;  // the table screen is active from the start
    bool adsOn = false;      // the remote advert switch, as the fetch at start reports it
};

// A menu scene cut down to the money side: the services, the home screen with
// its panel, the table screen, and the profile, level-up, missions and daily
// offer screens, all built with the game's content builders. The
// constructor runs the first frame, so every panel has started.
class MoneyScene {
public:
    explicit MoneyScene(const SavedData& saved = {}, SceneOptions options = {});
    // On a store of the test's own (a real file store, say).
    explicit MoneyScene(std::unique_ptr<platform::PreferenceStore> store, SceneOptions options = {});
    ~MoneyScene();

    void step(int frames = 1);
    void run(float seconds);

    bool has(const std::string& key) const;
    int stored(const std::string& key) const;
    std::string storedString(const std::string& key) const;
    // The clips played so far, in order.
    std::vector<std::string> sounds() const;
    int soundCount(const std::string& clip) const;

    platform::Engine& engine() { return *engine_; }
    SubScreenPopup& hub();
    UserStatsManager& homeHud();
    UserStatsManager& tableHud();
    GamePlayScreen& screen();
    GamePlayHUD& table();
    DailyOffers& offers();
    AdManager& ads();
    LeaderboardScript& board();
    LevelUpScript& levelUp();
    PlayerProfile& profile();
    CollectionEffectMaker& xpMaker();
    CollectionEffectMaker& coinMaker();
    // The phone's clients as the scene runs them: test fakes.
    platform::FakeAdvertClient& adClient();
    platform::FakeGamesService& games();
    platform::FakeRemoteConfig& remote();
    // How often a call starting with `prefix` reached the advertising client.
    int adCalls(const std::string& prefix);

    content::ServiceObjects services;
    content::HomeScreenParts home;
    content::HudPanelParts tablePanel;
    content::ProfileScreenParts profileParts;
    content::LevelUpScreenParts levelUpParts;
    content::MissionsScreenParts missionsParts;
    content::DailyOfferParts offerParts;
    platform::Ref<platform::GameObject> tableRoot;
    platform::Ref<GamePlayScreen> gamePlayScreen;
    platform::Ref<GamePlayHUD> gamePlayHUD;
    platform::Ref<CollectionEffectMaker> xpEffect;
    platform::Ref<CollectionEffectMaker> coinEffect;

private:
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace cardova::moneytest
