/*
 * Builds the profile popup: a PlayerProfile script on the frame, a table of captioned values, and
 * the close and history buttons. Each value label is stored in a field of the script, which is how
 * the script reaches it later. The home screen gets the popup's root object, while the hub and the
 * betting screen get the script.
 */
#include "content/ProfileScreenContent.h"

#include "betting/GamePlayScreen.h"
#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "content/UiBits.h"
#include "screens/HomeScreen.h"
#include "screens/PlayerProfile.h"
#include "screens/SubScreenPopup.h"

namespace cardova::content {

namespace L = layout::popups::profile;

ProfileScreenParts addProfileScreen(MenuParts& menu) {
    ProfileScreenParts parts;
    popup::Frame frame = popup::frame(*menu.popups, "ProfileScreen", L::panelSize);
    parts.root = frame.root.ref();
    platform::GameObject& content = frame.content;

    auto& profile = frame.root.add<PlayerProfile>();
    parts.profile = profile.ref<PlayerProfile>();
    profile.tweenParent = content.ref();

    popup::title(content, "PROFILE", L::title, L::titleSize, 64);

    // One line of the table: the caption shown, the value label's object name, and the script
    // field that receives its ref.
    struct Row {
        const char* caption;
        const char* name;
        platform::Ref<platform::Text>* field;
    };
    // Order here is order on screen. A new statistic needs a field in PlayerProfile, an entry
    // here, and room on the panel for one more rowStep.
    const Row rows[] = {
        {"Name", "PlayerNameValue", &profile.playerName},
        {"Level", "PlayerLevelValue", &profile.playerLevel},
        {"Coins", "PlayerCoinsValue", &profile.playerCoins},
        {"Hands played", "MatchesPlayedValue", &profile.matchesPlayed},
        {"Hands won", "MatchesWonValue", &profile.matchesWon},
        {"Pushes", "MatchesPushedValue", &profile.MatchesPushed},
        {"Blackjacks", "MatchesBlackjackValue", &profile.MatchesBalckjeacked},
        {"Win %", "WinRatioValue", &profile.winRatio},
    };
    float y = L::firstRowY;
    for (const Row& row : rows) {
        ui::label(std::string(row.name) + "Caption", content, row.caption, {L::captionX, y}, L::captionSize, 40,
                  platform::TextAlign::Left);
        *row.field = ui::label(row.name, content, "0", {L::valueX, y}, L::valueSize, 44, platform::TextAlign::Right)
                         .ref<platform::Text>();
        // Counting down from firstRowY, the eighth row, "Win %", ends up at firstRowY minus seven
        // rowSteps.
        y -= L::rowStep;
    }

    platform::Button& close = popup::closeButton(content, L::closeButton, L::closeButtonSize);
    platform::bindClick(close, parts.profile, &PlayerProfile::closeScreen);
    parts.closeButton = close.ref<platform::Button>();
    // Takes closeButtonSize, so resizing the close button resizes this one as well.
    parts.historyButton =
        ui::button("HistoryButton", content, "blue", "HISTORY", L::historyButton, L::closeButtonSize)
            .ref<platform::Button>();

    linkIntoHub(menu, &SubScreenPopup::playerProfile, parts.profile);
    if (auto* home = menu.home.home.get()) home->playerProfileScreen = parts.root;
    if (auto* betting = menu.betting.get()) betting->playerProfileRef = parts.profile;
    return parts;
}

}  // namespace cardova::content
