/*
 * Builds the missions popup: a frame with a MissionsScreen script on it, three mission rows and a
 * continue button. One loop makes the rows, and its index ties together a row's text, its click
 * handler and its slots in the script's arrays. The script is created before the loop because the
 * loop writes into its fields and binds clicks to it. Links to the hub and the home screen come
 * last.
 */
#include "content/MissionsScreenContent.h"

#include <string>

#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "content/Sprites.h"
#include "content/UiBits.h"
#include "player/MissionsScreen.h"
#include "screens/HomeScreen.h"
#include "screens/SubScreenPopup.h"

namespace cardova::content {

namespace L = layout::popups::missions;

MissionsScreenParts addMissionsScreen(MenuParts& menu) {
    MissionsScreenParts parts;
    popup::Frame frame = popup::frame(*menu.popups, "MissionsScreen", L::panelSize);
    platform::GameObject& content = frame.content;
    parts.root = frame.root.ref();
    auto& missions = frame.root.add<MissionsScreen>();
    missions.tweenParent = content.ref();
    parts.missions = missions.ref<MissionsScreen>();
    missions.rewardFlight.home = L::badgeHome;
    missions.rewardFlight.seconds = L::badgeFlightSeconds;

    popup::title(content, "MISSIONS", L::title, L::titleSize, 72);

    // Entry i of these arrays and of MissionsScreen::coinRewards belongs to the same mission, so
    // reordering one means reordering them all.
    const char* descriptions[] = {"Win 10 hands", "Hit 20 blackjacks", "Win 20 hands holding 17 or more"};
    void (MissionsScreen::*collect[])() = {&MissionsScreen::collectButtonClicked_1,
                                           &MissionsScreen::collectButtonClicked_2,
                                           &MissionsScreen::collectButtonClicked_3};
    // The script has a separate field for each row; pointers to those fields let the loop fill
    // them.
    platform::Ref<platform::GameObject>* rows[] = {&missions.missionT_1, &missions.mission_2, &missions.mission_3};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // Rows go downward: i = 0 sits at firstRowY, i = 2 at firstRowY minus two rowSteps.
        const float rowY = L::firstRowY - L::rowStep * static_cast<float>(i);
        platform::GameObject& row =
            ui::picture("Mission" + n, content, sprites::hudStrip, {0, rowY}, L::rowSize).gameObject();
        *rows[i] = row.ref();
        missions.MissionsRects.push_back(row.ref());

        ui::label("Description", row, descriptions[i], L::description, L::descriptionSize, 40,
                  platform::TextAlign::Left);
        missions.missionSlider[i] = ui::progressBar("", row, L::bar, L::barSize).ref<platform::Image>();
        missions.progressText[i] =
            ui::label("Progress", row, "0/0", L::progress, L::progressSize, 34, platform::TextAlign::Left)
                .ref<platform::Text>();

        const std::string amount = "+" + std::to_string(MissionsScreen::coinRewards[i]);
        ui::label("Reward", row, amount, L::reward, L::rewardSize, 44).bold = true;
        platform::Button& button =
            ui::button("CollectMission" + n, row, "green", "COLLECT", L::collectButton, L::collectButtonSize);
        platform::bindClick(button, parts.missions, collect[i]);
        missions.collectButtons[i] = button.ref<platform::Button>();
        missions.buttonText[i] = button.gameObject().findChild("Label")->getRef<platform::Text>();
        parts.collectButtons[i] = missions.collectButtons[i];

        // The coin badge waits hidden on the reward and flies to the home panel's coins.
        platform::Image& badge = ui::picture("CoinBadge", row, sprites::coinToken, {0, 0}, L::badgeSize);
        // The resting place is the same badgeHome given to rewardFlight.home above; keep the two
        // equal.
        badge.gameObject().setLocalPosition(L::badgeHome);
        badge.gameObject().SetActive(false);
        missions.coinRewardAnim[i] = badge.gameObject().ref();
        // The badge is a child of its row, so the target height is measured from the row: with the
        // coins at y 700 and a row at y 100, it would be 600. Each row therefore needs its own
        // target.
        missions.rewardFlight.to[i] = {L::badgeToX, L::hudCoinsY - rowY};
    }

    platform::Button& cont =
        ui::button("ContinueButton", content, "blue", "CONTINUE", L::continueButton, L::continueButtonSize);
    platform::bindClick(cont, parts.missions, &MissionsScreen::onContinueClick);
    parts.continueButton = cont.ref<platform::Button>();

    linkIntoHub(menu, &SubScreenPopup::missionScreen, parts.missions);
    // The hub holds the script, while the home screen holds the root object.
    if (auto* home = menu.home.home.get()) home->missionScreen = parts.root;
    return parts;
}

}  // namespace cardova::content
