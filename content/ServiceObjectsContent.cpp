#include "content/ServiceObjectsContent.h"

#include "content/Sprites.h"
#include "content/UiBits.h"
#include "player/GameGlobal.h"
#include "player/LevelUpScript.h"
#include "player/MainApp.h"
#include "player/MissionsScreen.h"
#include "rewards/DailyOffers.h"
#include "screens/HomeScreen.h"
#include "screens/SubScreenPopup.h"
#include "services/AdManager.h"
#include "services/LeaderboardScript.h"
#include "services/RemoteSettingsHelper.h"
#include "services/SoundManager.h"

namespace cardova::content {

namespace {
constexpr platform::Vec2 kCanvas{1080, 1920};
constexpr platform::Vec2 kPopupSize{900, 900};

template <class T>
platform::Ref<T> service(const char* name) {
    return platform::GameObject::create(name).add<T>().template ref<T>();
}

// A hidden full-screen popup: a shade with a panel, a title and a close button.
platform::GameObject& popup(platform::GameObject& parent, const char* name, const char* title) {
    namespace ui = content::ui;
    platform::Image& shade = ui::picture(name, parent, sprites::white, {0, 0}, kCanvas);
    shade.color = {0, 0, 0, 170};
    platform::GameObject& root = shade.gameObject();
    platform::Image& panel = ui::picture("Panel", root, sprites::panel, {0, 0}, kPopupSize);
    ui::label("Title", panel.gameObject(), title, {0, 340}, {760, 90}, 60).bold = true;
    platform::Button& close = ui::button("CloseButton", panel.gameObject(), "red", "CLOSE", {0, -350}, {340, 100});
    close.onClick([obj = root.ref()] {
        SoundManager::PlayNamed("ButtonSound");
        if (auto* o = obj.get()) o->SetActive(false);
    });
    root.SetActive(false);
    return root;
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
    out.hub = service<SubScreenPopup>("SubScreenPopup");
    return out;
}

LaterScreens buildLaterScreens(platform::GameObject& parent) {
    namespace ui = content::ui;
    LaterScreens out;

    platform::GameObject& offer = popup(parent, "DailyOffers", "DAILY OFFER");
    auto& offers = offer.add<DailyOffers>();
    platform::GameObject& panel = *offer.findChild("Panel");
    offers.insufficientCoinsForm =
        ui::label("InsufficientCoins", panel, "Not enough coins!", {0, 80}, {760, 200}, 48).gameObject().ref();
    offers.freeGiftForm =
        ui::label("FreeGift", panel, "Free coins are coming soon", {0, 80}, {760, 200}, 48).gameObject().ref();
    offers.tweenParent = panel.ref();
    out.dailyOffers = offers.ref<DailyOffers>();

    platform::GameObject& levelUp = popup(parent, "LevelUpScreen", "LEVEL UP!");
    auto& level = levelUp.add<LevelUpScript>();
    level.tweenParent = levelUp.findChild("Panel")->ref();
    out.levelUp = level.ref<LevelUpScript>();

    platform::GameObject& missions = popup(parent, "MissionsScreen", "MISSIONS");
    out.missions = missions.add<MissionsScreen>().ref<MissionsScreen>();
    return out;
}

void linkScreenHub(SubScreenPopup& hub, const HubLinks& links, const LaterScreens& later) {
    hub.homeHUD = links.homeHUD;
    hub.gamePlayHUD = links.gamePlayHUD;
    hub.playerProfile = links.playerProfile;
    hub.homeScreen = links.homeScreen;
    hub.dailyOffers = later.dailyOffers;
    hub.levelupScreen = later.levelUp;
    hub.missionScreen = later.missions;
    // The home screen's missions button shows the missions screen.
    HomeScreen* home = links.homeScreen.get();
    MissionsScreen* missions = later.missions.get();
    if (home && missions && !home->missionScreen) home->missionScreen = missions->gameObject().ref();
}

}  // namespace cardova::content
