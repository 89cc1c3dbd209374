/*
 * Runs the game's menu scene under a test's control, in fixed frames. The constructor fills the
 * store, puts fakes where the caller gave no client, builds the engine on them, loads the scene
 * and runs one frame. After that, tap() and key() go through the input router while press() calls
 * the button directly, and the queries read the scene, the store and the fakes. Card draws come
 * back through pick(), which lets the stacked deck choose before the seed does. GameGlobal's
 * statics are shared by the whole process, so runs must follow one another and not overlap.
 */
#include "support/GameRun.h"

#include <stdexcept>

#include <unistd.h>

#include "app/ButtonLocator.h"
#include "app/InputRouter.h"
#include "app/ScreenDump.h"
#include "app/VisibleScreen.h"
#include "content/Scenes.h"
#include "platform/DateTime.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/audio/AudioDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/GameGlobal.h"
#include "table/Card.h"
#include "table/CardEnums.h"
#include "table/GamePlayHUD.h"

namespace cardova::testing {

namespace {
// Throws std::bad_cast if the caller supplied a client of another type for this slot, so the fake
// accessors work only with the matching fakes.
template <class T, class Slot>
T& fake(Slot& slot) {
    return dynamic_cast<T&>(*slot);
}
}  // namespace

SaveFolder::SaveFolder() {
    static int counter = 0;
    // The process id keeps test programs running side by side apart, and the counter separates
    // folders within one program. As ids are reused, anything left under the same name is deleted
    // first.
    path_ = std::filesystem::temp_directory_path() /
            ("cardova-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
}

SaveFolder::~SaveFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path SaveFolder::store() const { return platform::storeFileIn(path_); }

RunStart onFile(const SaveFolder& save) {
    RunStart start;
    start.storeFile = save.store();
    start.utcTicks = platform::ticksOf({2024, 5, 1, 12, 0, 0});
    return start;
}

GameRun::GameRun(RunStart start, platform::Services s) {
    GameGlobal::resetStatics();
    if (start.deck) deck_ = start.deck;
    // A store passed in by the caller wins over storeFile.
    if (!s.prefs) {
        if (start.storeFile.empty()) {
            s.prefs = std::make_unique<platform::MemoryPreferenceStore>();
        } else {
            s.prefs = platform::SqlitePreferenceStore::open(start.storeFile);
        }
    }
    // Written over whatever the store already holds: on a reopened file, these keys replace the
    // saved values and the others stay.
    for (const auto& [key, value] : start.saved) s.prefs->setInt(key, value);
    for (const auto& [key, value] : start.savedText) s.prefs->setString(key, value);
    s.random = std::make_unique<platform::ScriptedRandom>([this](int lo, int hi) { return pick(lo, hi); }, start.seed);
    if (start.utcTicks) s.dateTime = std::make_unique<platform::FixedDateTime>(*start.utcTicks, 0);
    // Has to come before the remote settings, which fall back on s.version. With running "1.2" and
    // no released version, an advert-enabled start reports "Version" as "1.2" too.
    if (!start.running.empty()) s.version = start.running;
    if (!s.links) s.links = std::make_unique<platform::LoggingLinkOpener>();
    if (!s.remoteConfig) {
        auto remote = std::make_unique<platform::FakeRemoteConfig>();
        // Tests whether a value was given, not whether it is true: adsOn = false still sets all
        // the keys, with "EnableAd" false.
        if (start.adsOn) {
            remote->set("EnableAd", *start.adsOn);
            remote->set("appID", std::string("app-1"));
            remote->set("BannerID", std::string("banner-1"));
            remote->set("InterID", std::string("inter-1"));
            remote->set("RewardID", std::string("reward-1"));
            remote->set("Version", start.released.empty() ? s.version : start.released);
        } else if (!start.released.empty()) {
            remote->set("Version", start.released);
        }
        remote->holdFetch = start.holdFetch;
        s.remoteConfig = std::move(remote);
    }
    if (!s.adverts) s.adverts = std::make_unique<platform::FakeAdvertClient>();
    if (!s.games) {
        auto games = std::make_unique<platform::FakeGamesService>();
        games->signInSucceeds = start.signInSucceeds;
        s.games = std::move(games);
    }
    if (!s.share) s.share = std::make_unique<platform::FakeShareChooser>();
    if (!s.connectivity) {
        auto probe = std::make_unique<platform::FakeConnectivityProbe>();
        probe->online = start.online;
        s.connectivity = std::move(probe);
    }
    // From here on `s` is moved from; the clients are reached through engine_->services().
    engine_ = std::make_unique<platform::Engine>(std::move(s));
    content::registerScenes(*engine_);
    engine_->loadSceneNow("MenuScene");
    input_ = std::make_unique<app::InputRouter>(*engine_);
    step();
}

GameRun::~GameRun() {
    // The router was built on the engine, so it goes first. The statics are cleared last, so that
    // nothing set during teardown reaches the next run.
    input_.reset();
    engine_.reset();
    GameGlobal::resetStatics();
}

void GameRun::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_->frame(kFrame);
        platform::Input::endFrame();
    }
}

// Adding a half before the cut rounds to the nearest frame: 0.1 s gives 6 frames, while 0.005 s
// gives 0.3 + 0.5 and so none.
void GameRun::run(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }

platform::GameObject* GameRun::find(const std::string& name) const { return engine_->scene().find(name); }

// For "Screen/Panel/CloseButton" the scene is searched for "Screen", then the slashes at 6 and 12
// cut out "Panel" and "CloseButton", each looked up as a child of the one before. Without a slash
// the whole path is the name. A missing step ends the loop with null and throws.
platform::GameObject& GameRun::object(const std::string& path) {
    const std::size_t slash = path.find('/');
    platform::GameObject* obj = engine_->scene().find(path.substr(0, slash));
    for (std::size_t at = slash; obj && at != std::string::npos;) {
        const std::size_t next = path.find('/', at + 1);
        obj = obj->findChild(path.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        at = next;
    }
    if (!obj) throw std::runtime_error("no object " + path);
    return *obj;
}

bool GameRun::shown(const std::string& path) { return object(path).activeInHierarchy(); }

// Skips the input router and runs no frame, so effects that need one show only after a step().
bool GameRun::press(const std::string& path) {
    platform::Button* b = object(path).get<platform::Button>();
    if (!b) throw std::runtime_error(path + " is not a button");
    return b->press();
}

bool GameRun::tap(const std::string& name) {
    bool pressed = false;
    // The callback writes to a local variable, so the queued press must be dealt with in the
    // step() below, before this returns. If it isn't called, the result stays false.
    input_->press(name, [&pressed](app::ButtonLocator::Outcome o, const std::string&) {
        pressed = o == app::ButtonLocator::Outcome::Pressed;
    });
    step();
    return pressed;
}

void GameRun::tapLater(const std::string& name) { input_->press(name); }

// Both events are queued before any frame runs; the caller has to step() for the game to see them.
void GameRun::key(SDL_Keycode key) {
    input_->keyDown(key);
    input_->keyUp(key);
}

bool GameRun::visible(const std::string& name) const {
    app::VisibleScreen screen(engine_->scene());
    platform::GameObject* obj = app::ButtonLocator::find(engine_->scene(), name, &screen);
    return obj && screen.unseen(*obj) == app::Unseen::No;
}

bool GameRun::waitFor(const std::string& name, float limit) {
    for (float t = 0; t < limit; t += kFrame) {
        // Looked up before the step, so success always includes one more frame. An object that
        // first appears in the very last step still counts as a time-out.
        const bool seen = visible(name);
        step();
        if (seen) return true;
    }
    return false;
}

bool GameRun::waitForTurn(float limit) {
    for (float t = 0; t < limit; t += kFrame) {
        // Checked before stepping, so no frame passes if it is already the player's turn.
        if (GamePlayHUD* hud = table(); hud && hud->canTakePlayerAction()) return true;
        step();
    }
    return false;
}

std::string GameRun::text(const std::string& path) {
    platform::GameObject& obj = object(path);
    if (auto* t = obj.get<platform::Text>()) return t->text;
    if (auto* caption = obj.findChild("Label")) return caption->get<platform::Text>()->text;
    throw std::runtime_error(path + " shows no text");
}

std::string GameRun::dump() const { return app::dumpScreen(engine_->scene()); }

bool GameRun::has(const std::string& key) const { return engine_->prefs().hasKey(key); }
int GameRun::stored(const std::string& key) const { return engine_->prefs().getInt(key); }
std::string GameRun::storedText(const std::string& key) const { return engine_->prefs().getString(key); }

int GameRun::soundCount(const std::string& clip) const {
    int n = 0;
    // A pointer cast here, so another audio device yields 0 instead of throwing.
    if (auto* silent = dynamic_cast<platform::SilentAudioDevice*>(&engine_->audio()))
        for (const auto& p : silent->played()) n += p.clip == clip ? 1 : 0;
    return n;
}

GamePlayHUD* GameRun::table() const { return engine_->findObjectOfType<GamePlayHUD>(true); }

platform::FakeAdvertClient& GameRun::ads() { return fake<platform::FakeAdvertClient>(engine_->services().adverts); }
platform::FakeGamesService& GameRun::games() { return fake<platform::FakeGamesService>(engine_->services().games); }
platform::FakeRemoteConfig& GameRun::remote() {
    return fake<platform::FakeRemoteConfig>(engine_->services().remoteConfig);
}
platform::FakeShareChooser& GameRun::chooser() { return fake<platform::FakeShareChooser>(engine_->services().share); }
platform::FakeConnectivityProbe& GameRun::probe() {
    return fake<platform::FakeConnectivityProbe>(engine_->services().connectivity);
}
platform::LoggingLinkOpener& GameRun::links() { return fake<platform::LoggingLinkOpener>(engine_->services().links); }

int GameRun::adCalls(const std::string& prefix) {
    int n = 0;
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    for (const auto& c : ads().calls()) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

void GameRun::watchVideo(bool toTheEnd) {
    ads().finishVideo(toTheEnd);
    step();
}

// Called by the random source for its picks; nullopt leaves the number to the seed. A draw is
// recognised by its range: with 52 cards in the pool only (0, 52) is taken over. engine_ is still
// null while the engine is being built, hence the first check.
std::optional<int> GameRun::pick(int lo, int hi) {
    GamePlayHUD* hud = engine_ ? table() : nullptr;
    if (!hud || lo != 0) return std::nullopt;
    platform::GameObject* pool = hud->randomCardPool.get();
    // The shuffle asks for numbers while the pool is empty; only draws match its size.
    if (!pool || static_cast<int>(pool->childCount()) != hi) return std::nullopt;
    StackedDeck& deck = *deck_;
    if (deck.cards.empty()) {
        // ADD_FAILURE marks the test as failed but does not stop it, so the draw still goes on
        // with a seeded card.
        if (deck.onlyStacked) ADD_FAILURE() << "a card was drawn beyond the stacked deck";
        return std::nullopt;
    }
    const std::string rank = deck.cards.front();
    // Removed before the search, so a rank that can't be found is used up and does not block the
    // next draw.
    deck.cards.pop_front();
    for (std::size_t i = 0; i < pool->childCount(); ++i) {
        const Card* c = pool->child(i).get<Card>();
        // An active card counts as dealt. Stacking the same rank twice therefore gives two
        // different cards, provided the first has been activated by then.
        if (c && cardNameText(c->cardName) == rank && !pool->child(i).activeSelf()) return static_cast<int>(i);
    }
    if (deck.inPool) ADD_FAILURE() << "no undealt " << rank << " is left in the draw pool";
    return std::nullopt;
}

}  // namespace cardova::testing
