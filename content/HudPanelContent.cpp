/*
 * Builds a HUD strip: level badge, name, coin count and experience bar on one picture that is
 * itself a button. The strip's UserStatsManager receives references to the texts and the bar,
 * while the button and the two token icons go back to the caller in HudPanelParts. No click is
 * bound here; that is left to the caller.
 */
#include "content/HudPanelContent.h"

#include "content/Sprites.h"
#include "effects/CoinLabel.h"
#include "content/UiBits.h"
#include "player/UserStatsManager.h"

namespace cardova::content {

namespace {
// The strip's layout, relative to its centre.
constexpr platform::Vec2 kStripSize{1040, 170};
// Positions are centres. Across the strip's -520 to 520 the badge spans x -505 to -385, the name
// -380 to 120, the coin icon 188 to 252 and the coins 260 to 490, so widening one means moving its
// neighbours.
constexpr platform::Vec2 kBadgePos{-445, 12}, kBadgeSize{120, 120};
constexpr platform::Vec2 kNamePos{-130, 35}, kNameSize{500, 60};
constexpr platform::Vec2 kCoinIconPos{220, 35}, kCoinIconSize{64, 64};
constexpr platform::Vec2 kCoinsPos{375, 35}, kCoinsSize{230, 60};
constexpr platform::Vec2 kBarPos{60, -42}, kBarSize{820, 30};
// Spans x -388 to -332, so it overlaps the left end of the bar, which starts at -350.
constexpr platform::Vec2 kXpIconPos{-360, -42}, kXpIconSize{56, 56};
}  // namespace

HudPanelParts buildHudPanel(platform::GameObject& parent, const std::string& name, platform::Vec2 pos) {
    namespace ui = content::ui;
    HudPanelParts parts;
    platform::Image& strip = ui::picture(name, parent, sprites::hudStrip, pos, kStripSize);
    platform::GameObject& root = strip.gameObject();
    parts.root = root.ref();
    parts.button = root.add<platform::Button>().ref<platform::Button>();
    auto& stats = root.add<UserStatsManager>();
    parts.stats = stats.ref<UserStatsManager>();

    platform::Image& badge = ui::picture("LevelBadge", root, sprites::button("gold"), kBadgePos, kBadgeSize);
    // A child of the badge with the badge's own size, which keeps the number centred on it
    // wherever the badge is placed.
    stats.playerLevel = ui::label("PlayerLevel", badge.gameObject(), "1", {0, 0}, kBadgeSize, 52).ref<platform::Text>();
    stats.playerName =
        ui::label("PlayerName", root, "", kNamePos, kNameSize, 40, platform::TextAlign::Left).ref<platform::Text>();
    parts.coinIcon = ui::picture("CoinIcon", root, sprites::coinToken, kCoinIconPos, kCoinIconSize).gameObject().ref();
    stats.playerCoins =
        ui::label("PlayerCoins", root, "0", kCoinsPos, kCoinsSize, 44, platform::TextAlign::Left).ref<platform::Text>();
    // Goes through the reference assigned just above, so it has to come after it.
    stats.playerCoins->bold = true;
    // A view of the saved balance: it rests on it whatever a count-up does.
    stats.playerCoins->gameObject().add<CoinLabel>();

    stats.playerXPProgress = ui::progressBar("XP", root, kBarPos, kBarSize).ref<platform::Image>();
    parts.xpIcon = ui::picture("XPIcon", root, sprites::xpToken, kXpIconPos, kXpIconSize).gameObject().ref();
    return parts;
}

}  // namespace cardova::content
