/*
 * Builds the home screen's object tree: a felt background the size of the canvas, the HUD strip,
 * the menu buttons, a mission badge, a hidden alert and the play button. One HomeScreen component
 * on the root receives the clicks bound here and holds references to pieces it works with, such as
 * the column buttons and the alert. The returned parts give the caller the root, that component,
 * the HUD and two of the buttons for further linking.
 */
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
    // Added before the menu table below, which takes the addresses of this component's fields and
    // binds clicks through parts.home.
    auto& home = root.add<HomeScreen>();
    parts.home = home.ref<HomeScreen>();
    home.columns = {L::leftX, L::rightX, L::leftOutX, L::rightOutX, L::slideSeconds};

    parts.hud = buildHudPanel(root, "HomeHUD", L::hudPanel);
    ui::label("Title", root, "CARDOVA", L::title, L::titleSize, 110).bold = true;

    const struct {
        const char* name;
        const char* caption;
        const char* icon;
        float x;
        int row;
        platform::Ref<platform::GameObject>* field;
        void (HomeScreen::*click)();  // null: the feature that binds it comes later
    } menu[] = {
        {"ProfileButton", "PROFILE", "profile", L::leftX, 0, &home.profile, &HomeScreen::onPlayerstatsClick},
        {"MissionButton", "MISSIONS", "missions", L::leftX, 1, &home.mission, &HomeScreen::onMissionClick},
        {"SocialButton", "SOCIAL", "social", L::leftX, 2, &home.social, &HomeScreen::onSocialClick},
        {"SettingsButton", "SETTINGS", "settings", L::rightX, 0, &home.settings, &HomeScreen::onSettingButtonClick},
        {"HelpButton", "HELP", "help", L::rightX, 1, &home.helpRules, &HomeScreen::onHeplAndRulesScreenClick},
        {"LeaderboardButton", "LEADERBOARD", "leaderboard", L::rightX, 2, &home.leaderboard, nullptr},
        {"AdButton", "DAILY OFFER", "offer", L::rightX, 3, &home.Ad, &HomeScreen::onAdClick},
    };
    for (const auto& m : menu) {
        // Row 0 sits at y 420 and each further row 170 lower, so the offer button in row 3 lands
        // at 420 - 510 = -90.
        platform::Button& b = ui::iconButton(m.name, root, "blue", m.caption, m.icon,
                                             {m.x, L::topRowY - L::rowStep * static_cast<float>(m.row)},
                                             L::menuButtonSize);
        *m.field = b.gameObject().ref();
        // The leaderboard entry has a null handler, so its button leaves this function unbound.
        if (m.click) platform::bindClick(b, parts.home, m.click);
        // The entry is recognised by the address of its field, so changing its name or its place
        // in the table does not affect this.
        if (m.field == &home.profile) parts.profileButton = b.ref<platform::Button>();
    }
    // Must follow the loop, which sets home.mission. The badge is a child of that button; centred
    // at (120, 45) and 44 wide, it juts out past the button's upper right corner at (135, 55).
    platform::Image& alert =
        ui::picture("MissionAlert", *home.mission.get(), sprites::button("red"), L::missionAlert,
                    L::missionAlertSize);
    ui::label("Mark", alert.gameObject(), "!", {0, 0}, L::missionAlertSize, 34).bold = true;
    home.missionAlert = alert.gameObject().ref();
    alert.gameObject().SetActive(false);

    // Stands outside the table because there is no field to fill for it: only its click reaches
    // HomeScreen. Its y of 420 - 3 * 170 = -90 is level with the offer button opposite.
    platform::Button& shop = ui::iconButton("ShopButton", root, "gold", "SHOP", "shop", L::shopButton, L::menuButtonSize);
    platform::bindClick(shop, parts.home, &HomeScreen::onShopScreenClick);

    // The leaderboard's signed-out alert: one object both shown and moved, so
    // putting it back at the origin readies the next slide.
    platform::Image& alertBox = ui::picture("LeaderboardAlert", root, sprites::button("red"), {0, 0}, L::alertSize);
    home.alertText = ui::label("AlertText", alertBox.gameObject(), "Sign in from SOCIAL to see the leaderboard", {0, 0},
                               L::alertSize, 40)
                         .ref<platform::Text>();
    home.alertText->bold = true;
    home.alertLabel = alertBox.gameObject().ref();
    home.alertTween = alertBox.gameObject().ref();
    alertBox.gameObject().SetActive(false);

    platform::Button& play = ui::iconButton("PlayButton", root, "green", "PLAY", "play", L::playButton, L::playButtonSize);
    platform::bindClick(play, parts.home, &HomeScreen::onPlayButtonClick);
    parts.playButton = play.ref<platform::Button>();
    return parts;
}

}  // namespace cardova::content
