/*
 * Creates the service objects and the screen hub, and collects a ref to each in ServiceObjects.
 * Most go through the `service` helper, which makes one object holding one component. SoundManager
 * is built step by step because it is also given its sound list, and the hub is joined to the
 * network manager at the end.
 */
#include "content/ServiceObjectsContent.h"

#include "player/GameGlobal.h"
#include "player/MainApp.h"
#include "screens/SubScreenPopup.h"
#include "services/AdManager.h"
#include "services/GoogleLoginHelper.h"
#include "services/LeaderboardScript.h"
#include "services/NetworkManager.h"
#include "services/RemoteSettingsHelper.h"
#include "services/SoundManager.h"

namespace cardova::content {

namespace {
template <class T>
platform::Ref<T> service(const char* name) {
    // The type of `add<T>()` depends on T, so C++ needs the word `template` before `ref<T>`.
    return platform::GameObject::create(name).add<T>().template ref<T>();
}
}  // namespace

std::vector<Sound> gameSounds() {
    std::vector<Sound> sounds;
    const struct {
        const char* name;
        float volume;
        bool loop;
    } list[] = {
        {"ButtonSound", 1.0f, false}, {"CardSound1", 1.0f, false},   {"GameMusic", 0.5f, true},
        {"CoinSound", 1.0f, false},   {"CoinDecreaseSound", 1.0f, false}, {"MissionSound", 1.0f, false},
        {"LevelUpSound", 1.0f, false},
    };
    // Only GameMusic loops, and it is set to half the volume of the rest.
    for (const auto& s : list) {
        Sound sound;
        sound.name = s.name;
        sound.clip = s.name;
        sound.volume = s.volume;
        sound.loop = s.loop;
        sounds.push_back(std::move(sound));
    }
    return sounds;
}

ServiceObjects buildServiceObjects() {
    ServiceObjects out;
    out.gameGlobal = service<GameGlobal>("GameGlobal");
    out.mainApp = service<MainApp>("MainApp");
    auto& sound = platform::GameObject::create("SoundManager").add<SoundManager>();
    sound.sounds = gameSounds();
    out.soundManager = sound.ref<SoundManager>();
    out.leaderboard = service<LeaderboardScript>("LeaderboardScript");
    out.adManager = service<AdManager>("AdManager");
    out.remoteSettings = service<RemoteSettingsHelper>("RemoteSettingsHelper");
    out.login = service<GoogleLoginHelper>("GoogleLoginHelper");
    out.network = service<NetworkManager>("NetworkManager");
    out.hub = service<SubScreenPopup>("SubScreenPopup");
    // Both refs must exist by now, so this follows their creation.
    out.hub->networkManager = out.network;
    return out;
}

}  // namespace cardova::content
