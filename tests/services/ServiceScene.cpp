/*
 * Builds the game's menu scene on a real engine and drives it frame by frame for tests. The
 * constructor settles which phone clients are in use, moves them into the engine, then registers
 * the scenes, loads "MenuScene" and steps once. From then on object lookups, presses, text reads
 * and the fake accessors go through engine_, which owns the clients. The typed accessors expect
 * the matching fake in its slot, so a test that passes its own client has to reach it another way.
 */
#include "services/ServiceScene.h"

#include <stdexcept>

#include "content/Scenes.h"
#include "platform/audio/AudioDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/GameGlobal.h"

namespace servicetest {

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// The cast is to a reference, so a slot holding some other client type throws std::bad_cast at the
// call instead of handing back a null to trip over later.
template <class T, class Slot>
T& fake(Slot& slot) {
    return dynamic_cast<T&>(*slot);
}
}  // namespace

// Most slots are filled when the caller left them empty, so adsOn, holdFetch, signInSucceeds and
// online act through the default fakes and have no effect on a client passed in. The random source
// and the link opener are replaced in every case.
ServiceScene::ServiceScene(Start start, platform::Services s) {
    cardova::GameGlobal::resetStatics();
    if (!s.prefs) s.prefs = std::make_unique<platform::MemoryPreferenceStore>();
    // Zero is written as a real balance; a negative count leaves the key untouched. The write also
    // goes into a store the caller supplied.
    if (start.coins >= 0) s.prefs->setInt("PLAYERCOIN", start.coins);
    // The fixed seed gives each scene the same random sequence, so a test repeats exactly.
    s.random = std::make_unique<platform::StdRandom>(5);
    s.links = std::make_unique<platform::LoggingLinkOpener>();
    if (!s.remoteConfig) {
        auto remote = std::make_unique<platform::FakeRemoteConfig>();
        remote->set("EnableAd", start.adsOn);
        remote->set("appID", std::string("app-1"));
        remote->set("BannerID", std::string("banner-1"));
        remote->set("InterID", std::string("inter-1"));
        remote->set("RewardID", std::string("reward-1"));
        remote->set("Version", s.version);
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
    // The services are moved away here, so everything read from s, such as s.version above, has to
    // come before this line.
    engine_ = std::make_unique<platform::Engine>(std::move(s));
    cardova::content::registerScenes(*engine_);
    engine_->loadSceneNow("MenuScene");
    step();
}

ServiceScene::~ServiceScene() = default;

void ServiceScene::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->frame(kFrame);
}

// Adding a half rounds to the nearest frame: 0.29 s is 17.4 frames and runs 17. Plain truncation
// could drop a frame when a product lands just under a whole number.
void ServiceScene::run(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }

// A name, or a path of names ("ShopScreen/Panel/CloseButton") where names repeat.
platform::GameObject& ServiceScene::object(const std::string& name) {
    // Without a slash, substr takes the whole name and the loop is skipped. For
    // "ShopScreen/Panel/CloseButton" the slash is at 10, the next at 16, so "Panel" is looked up
    // under "ShopScreen", then the rest under "Panel". A missing link ends the walk with null, and
    // the error names the full path.
    const std::size_t slash = name.find('/');
    platform::GameObject* obj = engine_->scene().find(name.substr(0, slash));
    for (std::size_t at = slash; obj && at != std::string::npos;) {
        const std::size_t next = name.find('/', at + 1);
        obj = obj->findChild(name.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        at = next;
    }
    if (!obj) throw std::runtime_error("no object " + name);
    return *obj;
}

bool ServiceScene::shown(const std::string& name) { return object(name).activeInHierarchy(); }

bool ServiceScene::press(const std::string& name) {
    platform::Button* b = object(name).get<platform::Button>();
    if (!b) throw std::runtime_error(name + " is not a button");
    return b->press();
}

std::string ServiceScene::text(const std::string& name) {
    platform::GameObject& obj = object(name);
    if (auto* t = obj.get<platform::Text>()) return t->text;
    if (auto* caption = obj.findChild("Label")) return caption->get<platform::Text>()->text;
    throw std::runtime_error(name + " shows no text");
}

int ServiceScene::stored(const std::string& key) { return engine_->prefs().getInt(key); }

int ServiceScene::soundCount(const std::string& clip) {
    int n = 0;
    // With any audio device other than the silent one the count stays 0, so a zero proves silence
    // just when that device is in use.
    if (auto* silent = dynamic_cast<platform::SilentAudioDevice*>(&engine_->audio()))
        for (const auto& p : silent->played()) n += p.clip == clip ? 1 : 0;
    return n;
}

platform::FakeAdvertClient& ServiceScene::ads() { return fake<platform::FakeAdvertClient>(engine_->services().adverts); }
platform::FakeGamesService& ServiceScene::games() { return fake<platform::FakeGamesService>(engine_->services().games); }
platform::FakeRemoteConfig& ServiceScene::remote() {
    return fake<platform::FakeRemoteConfig>(engine_->services().remoteConfig);
}
platform::FakeShareChooser& ServiceScene::chooser() { return fake<platform::FakeShareChooser>(engine_->services().share); }
platform::FakeConnectivityProbe& ServiceScene::probe() {
    return fake<platform::FakeConnectivityProbe>(engine_->services().connectivity);
}
platform::LoggingLinkOpener& ServiceScene::links() {
    return fake<platform::LoggingLinkOpener>(engine_->services().links);
}

int ServiceScene::adCalls(const std::string& prefix) {
    int n = 0;
    // rfind with position 0 tests the start of the string alone, so "banner" would count "banner
    // create" but not a call with the word further in.
    for (const auto& c : ads().calls()) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

void ServiceScene::watchVideo(bool toTheEnd) {
    ads().finishVideo(toTheEnd);
    step();
}

}  // namespace servicetest
