/*
 * Sets up a reduced game around one engine so that tests can move time forward and read what the
 * game stored, played or asked of its services. The constructor resets the static state, hands the
 * engine a preference store and fake clients, builds the screens through the content builders,
 * keeps their parts in members and runs a frame. Tests then advance time with step or run and look
 * at the outcome through the read functions and accessors, which go either to the engine or to the
 * references kept during the build.
 */
#include "player/MoneyScene.h"

#include "content/TableScreenContent.h"
#include "content/MenuParts.h"
#include "content/Sprites.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Image.h"
#include "player/GameGlobal.h"
#include "player/UserStatsManager.h"
#include "rewards/DailyOffers.h"
#include "screens/HomeScreen.h"
#include "screens/PlayerProfile.h"
#include "screens/SubScreenPopup.h"
#include "services/AdManager.h"
#include "services/LeaderboardScript.h"
#include "player/LevelUpScript.h"
#include "player/MissionsScreen.h"
#include "services/RemoteSettingsHelper.h"
#include "table/GamePlayHUD.h"

namespace cardova::moneytest {

namespace {
// The 60 here and the 60 in run belong together: if one changes alone, run(1.0f) no longer covers
// one second of game time.
constexpr float kFrame = 1.0f / 60.0f;

template <class T>
T& need(const platform::Ref<T>& r) {
    return *r;  // throws MissingReference when the fixture lost it
}
}  // namespace

namespace {
// The entries go in before the store reaches the engine, so code that runs during the scene build
// already finds them. Empty maps give a store without keys, which tests rely on to see a key being
// created.
std::unique_ptr<platform::PreferenceStore> memoryStore(const SavedData& saved) {
    auto prefs = std::make_unique<platform::MemoryPreferenceStore>();
    for (const auto& [k, v] : saved.ints) prefs->setInt(k, v);
    for (const auto& [k, v] : saved.strings) prefs->setString(k, v);
    return prefs;
}
}  // namespace

MoneyScene::MoneyScene(const SavedData& saved, SceneOptions options) : MoneyScene(memoryStore(saved), options) {}

MoneyScene::MoneyScene(std::unique_ptr<platform::PreferenceStore> store, SceneOptions options) {
    // Static state outlives a scene object, so it is reset before anything is built; otherwise
    // values from an earlier test in the same process could leak into this one.
    GameGlobal::resetStatics();
    platform::Services s;
    s.prefs = std::move(store);
    auto remote = std::make_unique<platform::FakeRemoteConfig>();
    // Set before the engine exists, because the switch is fetched at start and a later change
    // would miss that fetch.
    remote->set("EnableAd", options.adsOn);
    s.remoteConfig = std::move(remote);
    s.adverts = std::make_unique<platform::FakeAdvertClient>();
    s.games = std::make_unique<platform::FakeGamesService>();
    engine_ = std::make_unique<platform::Engine>(std::move(s));

    engine_->buildScene("MoneyScene", [&](platform::Scene&) {
        content::MenuParts menu;
        menu.services = content::buildServiceObjects();
        menu.home = content::buildHomeScreen();
        services = menu.services;
        home = menu.home;

        const content::TableScreenParts table = content::buildTableScreen();
        tableRoot = table.root;
        tablePanel = table.hud;
        gamePlayScreen = table.betting;
        gamePlayHUD = table.table;
        xpEffect = table.betting->xpAnimMaker;
        coinEffect = table.table->effectMaker;
        // With tableShown off the table is still built and linked, so its references stay usable;
        // just its root is inactive.
        table.root->SetActive(options.tableShown);

        menu.tableRoot = tableRoot;
        menu.tableHud = tablePanel.stats;
        menu.betting = gamePlayScreen;
        menu.popups = content::buildPopupLayer();
        // The menu must already hold the home, table and popup parts here, since this call and the
        // add functions below receive nothing else to work with.
        content::linkHomeAndTable(menu);
        profileParts = content::addProfileScreen(menu);
        levelUpParts = content::addLevelUpScreen(menu);
        missionsParts = content::addMissionsScreen(menu);
        offerParts = content::addDailyOffer(menu);
    });
    step();
}

MoneyScene::~MoneyScene() = default;

void MoneyScene::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->frame(kFrame);
}

// Adding 0.5 rounds to the nearest whole frame instead of cutting off: 0.125 seconds is 7.5 frames
// and runs 8, while 0.42 seconds is 25.2 and runs 25.
void MoneyScene::run(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }

// These three read the engine's live store and not the SavedData passed in, so they show what the
// game has written since.
bool MoneyScene::has(const std::string& key) const { return engine_->prefs().hasKey(key); }
int MoneyScene::stored(const std::string& key) const { return engine_->prefs().getInt(key); }
std::string MoneyScene::storedString(const std::string& key) const { return engine_->prefs().getString(key); }

std::vector<std::string> MoneyScene::sounds() const {
    std::vector<std::string> out;
    // With another kind of audio device the list stays empty, so a count of zero proves silence
    // only while the silent device is in use.
    if (auto* silent = dynamic_cast<platform::SilentAudioDevice*>(&engine_->audio()))
        for (const auto& p : silent->played()) out.push_back(p.clip);
    return out;
}

int MoneyScene::soundCount(const std::string& clip) const {
    int n = 0;
    for (const auto& s : sounds()) n += s == clip ? 1 : 0;
    return n;
}

// The accessors down to coinMaker go through need, so a lost reference throws at the call instead
// of being used.
SubScreenPopup& MoneyScene::hub() { return need(services.hub); }
UserStatsManager& MoneyScene::homeHud() { return need(home.hud.stats); }
UserStatsManager& MoneyScene::tableHud() { return need(tablePanel.stats); }
GamePlayScreen& MoneyScene::screen() { return need(gamePlayScreen); }
GamePlayHUD& MoneyScene::table() { return need(gamePlayHUD); }
DailyOffers& MoneyScene::offers() { return need(offerParts.offers); }
AdManager& MoneyScene::ads() { return need(services.adManager); }
LeaderboardScript& MoneyScene::board() { return need(services.leaderboard); }
LevelUpScript& MoneyScene::levelUp() { return need(levelUpParts.levelUp); }
PlayerProfile& MoneyScene::profile() { return need(profileParts.profile); }
CollectionEffectMaker& MoneyScene::xpMaker() { return need(xpEffect); }
CollectionEffectMaker& MoneyScene::coinMaker() { return need(coinEffect); }

platform::FakeAdvertClient& MoneyScene::adClient() {
    // A cast to a reference throws std::bad_cast on a mismatch; it holds here because the
    // constructor installed the fakes itself.
    return dynamic_cast<platform::FakeAdvertClient&>(*engine_->services().adverts);
}
platform::FakeGamesService& MoneyScene::games() {
    return dynamic_cast<platform::FakeGamesService&>(*engine_->services().games);
}
platform::FakeRemoteConfig& MoneyScene::remote() {
    return dynamic_cast<platform::FakeRemoteConfig&>(*engine_->services().remoteConfig);
}
int MoneyScene::adCalls(const std::string& prefix) {
    int n = 0;
    // Searching backwards from position 0 can match only at the start of the text, so this is a
    // prefix test. An empty prefix counts all calls.
    for (const auto& c : adClient().calls()) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

}  // namespace cardova::moneytest
