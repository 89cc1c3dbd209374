#include "content/HomeScreenContent.h"

#include "content/Layout.h"
#include "content/LayoutMenu.h"
#include "content/Sprites.h"
#include "content/UiBits.h"
#include "screens/HomeScreen.h"

namespace cardova::content {

namespace L = layout::menu;

HomeScreenParts buildHomeScreen() {
    namespace ui = content::ui;
    HomeScreenParts parts;
    platform::GameObject& root = platform::GameObject::create("HomeScreen");
    root.setSize(layout::canvas);
    root.add<platform::Image>().sprite = sprites::felt;
    parts.root = root.ref();
    auto& home = root.add<HomeScreen>();
    parts.home = home.ref<HomeScreen>();
    home.columns = {L::leftX, L::rightX, L::leftOutX, L::rightOutX, L::slideSeconds};

    parts.hud = buildHudPanel(root, "HomeHUD", L::hudPanel);
    ui::label("Title", root, "CARDOVA", L::title, L::titleSize, 110).bold = true;

    const struct {
        const char* name;
        const char* caption;
        float x;
        int row;
        platform::Ref<platform::GameObject>* field;
        void (HomeScreen::*click)();  // null: the feature that binds it comes later
    } menu[] = {
        {"ProfileButton", "PROFILE", L::leftX, 0, &home.profile, &HomeScreen::onPlayerstatsClick},
        {"MissionButton", "MISSIONS", L::leftX, 1, &home.mission, &HomeScreen::onMissionClick},
        {"SocialButton", "SOCIAL", L::leftX, 2, &home.social, &HomeScreen::onSocialClick},
        {"SettingsButton", "SETTINGS", L::rightX, 0, &home.settings, &HomeScreen::onSettingButtonClick},
        {"HelpButton", "HELP", L::rightX, 1, &home.helpRules, &HomeScreen::onHeplAndRulesScreenClick},
        {"LeaderboardButton", "RANKS", L::rightX, 2, &home.leaderboard, nullptr},
        {"AdButton", "FREE", L::rightX, 3, &home.Ad, &HomeScreen::onAdClick},
    };
    for (const auto& m : menu) {
        platform::Button& b = ui::button(m.name, root, "blue", m.caption,
                                         {m.x, L::topRowY - L::rowStep * static_cast<float>(m.row)}, L::menuButtonSize);
        *m.field = b.gameObject().ref();
        if (m.click) platform::bindClick(b, parts.home, m.click);
        if (m.field == &home.profile) parts.profileButton = b.ref<platform::Button>();
    }
    platform::Image& alert =
        ui::picture("MissionAlert", *home.mission.get(), sprites::button("red"), L::missionAlert,
                    L::missionAlertSize);
    ui::label("Mark", alert.gameObject(), "!", {0, 0}, L::missionAlertSize, 34).bold = true;
    home.missionAlert = alert.gameObject().ref();
    alert.gameObject().SetActive(false);

    platform::Button& play = ui::button("PlayButton", root, "green", "PLAY", L::playButton, L::playButtonSize);
    platform::bindClick(play, parts.home, &HomeScreen::onPlayButtonClick);
    parts.playButton = play.ref<platform::Button>();
    platform::Button& shop = ui::button("ShopButton", root, "gold", "SHOP", L::shopButton, L::shopButtonSize);
    platform::bindClick(shop, parts.home, &HomeScreen::onShopScreenClick);

    // The leaderboard's alert, hidden until the button asks for it.
    platform::GameObject& alertLabel = ui::element("AlertLabel", root, L::alert, L::alertSize);
    platform::Image& strip = ui::picture("AlertTween", alertLabel, sprites::panel, {0, 0}, L::alertSize);
    home.alertLabel = alertLabel.ref();
    home.alertTween = strip.gameObject().ref();
    home.alertText = ui::label("AlertText", strip.gameObject(), "Sign in to see the ranks", {0, 0}, L::alertSize, 44)
                         .ref<platform::Text>();
    alertLabel.SetActive(false);
    return parts;
}

}  // namespace cardova::content
