#include "content/ProfileScreenContent.h"

#include "content/Sprites.h"
#include "content/UiBits.h"
#include "platform/ui/Modal.h"
#include "screens/PlayerProfile.h"

namespace cardova::content {

namespace {
constexpr platform::Vec2 kCanvas{1080, 1920};
constexpr platform::Vec2 kPanelSize{920, 1180};
constexpr float kFirstRowY = 330, kRowStep = 100;
constexpr platform::Vec2 kCaptionSize{420, 70}, kValueSize{360, 70};
constexpr float kCaptionX = -190, kValueX = 230;
}  // namespace

ProfileScreenParts buildProfileScreen(platform::GameObject& parent) {
    namespace ui = content::ui;
    ProfileScreenParts parts;
    platform::Image& shade = ui::picture("ProfileScreen", parent, sprites::white, {0, 0}, kCanvas);
    shade.color = {0, 0, 0, 170};
    platform::GameObject& root = shade.gameObject();
    parts.root = root.ref();
    root.add<platform::Modal>();  // while open, the table and home screen under it take no input

    platform::Image& panel = ui::picture("Panel", root, sprites::panel, {0, 0}, kPanelSize);
    platform::GameObject& content = panel.gameObject();
    content.setLocalScale(platform::Vec3::zero());  // grows in when opened

    auto& profile = root.add<PlayerProfile>();
    parts.profile = profile.ref<PlayerProfile>();
    profile.tweenParent = content.ref();

    ui::label("Title", content, "PROFILE", {0, 490}, {600, 90}, 64).bold = true;

    struct Row {
        const char* caption;
        const char* name;
        platform::Ref<platform::Text>* field;
    };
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
    float y = kFirstRowY;
    for (const Row& row : rows) {
        ui::label(std::string(row.name) + "Caption", content, row.caption, {kCaptionX, y}, kCaptionSize, 40,
                  platform::TextAlign::Left);
        *row.field = ui::label(row.name, content, "0", {kValueX, y}, kValueSize, 44, platform::TextAlign::Right)
                         .ref<platform::Text>();
        y -= kRowStep;
    }

    platform::Button& close = ui::button("CloseButton", content, "red", "CLOSE", {0, -500}, {360, 110});
    platform::bindClick(close, parts.profile, &PlayerProfile::closeScreen);
    parts.closeButton = close.ref<platform::Button>();

    root.SetActive(false);
    return parts;
}

}  // namespace cardova::content
