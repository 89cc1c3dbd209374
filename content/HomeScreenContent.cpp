#include "content/HomeScreenContent.h"

#include "content/Sprites.h"
#include "content/UiBits.h"
#include "screens/HomeScreen.h"

namespace cardova::content {

namespace {
constexpr platform::Vec2 kCanvas{1080, 1920};
constexpr platform::Vec2 kMenuButtonSize{240, 110};
constexpr float kLeftX = -400, kRightX = 400;
constexpr float kTopRowY = 420, kRowStep = 170;
}  // namespace

HomeScreenParts buildHomeScreen() {
    namespace ui = content::ui;
    HomeScreenParts parts;
    platform::GameObject& root = platform::GameObject::create("HomeScreen");
    root.setSize(kCanvas);
    root.add<platform::Image>().sprite = sprites::felt;
    parts.root = root.ref();
    auto& home = root.add<HomeScreen>();
    parts.home = home.ref<HomeScreen>();

    parts.hud = buildHudPanel(root, "HomeHUD", {0, 840});
    ui::label("Title", root, "CARDOVA", {0, 600}, {800, 140}, 110).bold = true;

    const struct {
        const char* name;
        const char* caption;
        float x;
        int row;
        platform::Ref<platform::GameObject>* field;
        void (HomeScreen::*click)();  // null: the feature that binds it comes later
    } menu[] = {
        {"ProfileButton", "PROFILE", kLeftX, 0, &home.profile, &HomeScreen::onPlayerstatsClick},
        {"MissionButton", "MISSIONS", kLeftX, 1, &home.mission, &HomeScreen::onMissionClick},
        {"SocialButton", "SOCIAL", kLeftX, 2, &home.social, nullptr},
        {"SettingsButton", "SETTINGS", kRightX, 0, &home.settings, &HomeScreen::onSettingButtonClick},
        {"HelpButton", "HELP", kRightX, 1, &home.helpRules, &HomeScreen::onHeplAndRulesScreenClick},
        {"LeaderboardButton", "RANKS", kRightX, 2, &home.leaderboard, nullptr},
        {"AdButton", "FREE", kRightX, 3, &home.Ad, &HomeScreen::onAdClick},
    };
    for (const auto& m : menu) {
        platform::Button& b = ui::button(m.name, root, "blue", m.caption,
                                         {m.x, kTopRowY - kRowStep * static_cast<float>(m.row)}, kMenuButtonSize);
        *m.field = b.gameObject().ref();
        if (m.click) platform::bindClick(b, parts.home, m.click);
        if (m.field == &home.profile) parts.profileButton = b.ref<platform::Button>();
    }
    platform::Image& alert =
        ui::picture("MissionAlert", *home.mission.get(), sprites::button("red"), {105, 45}, {44, 44});
    ui::label("Mark", alert.gameObject(), "!", {0, 0}, {44, 44}, 34).bold = true;
    home.missionAlert = alert.gameObject().ref();
    alert.gameObject().SetActive(false);

    platform::Button& play = ui::button("PlayButton", root, "green", "PLAY", {0, -520}, {460, 170});
    platform::bindClick(play, parts.home, &HomeScreen::onPlayButtonClick);
    parts.playButton = play.ref<platform::Button>();
    return parts;
}

}  // namespace cardova::content
