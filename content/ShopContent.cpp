/*
 * Puts the shop popup together as a tree of game objects and wires it to its script. The
 * ShopScript sits on the frame's root, while the widgets hang from the frame's content object,
 * directly or through the player panel. Texts that change later are handed to the script as Refs,
 * both buttons call back into it, and linking into the hub comes last, when the script has its
 * fields.
 */
#include "content/ShopContent.h"

#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "content/Sprites.h"
#include "content/UiBits.h"
#include "rewards/ShopScript.h"
#include "screens/SubScreenPopup.h"

namespace cardova::content {

namespace P = layout::popups;
namespace L = layout::popups::shop;

ShopParts addShop(MenuParts& menu) {
    ShopParts parts;
    popup::Frame frame = popup::frame(*menu.popups, "ShopScreen", L::panelSize);
    platform::GameObject& content = frame.content;
    parts.root = frame.root.ref();
    auto& shop = frame.root.add<ShopScript>();
    shop.parentTween = content.ref();
    parts.shop = shop.ref<ShopScript>();

    popup::title(content, "SHOP", L::title, P::titleSize, 64);
    platform::GameObject& player =
        ui::picture("ShopPlayerPanel", content, sprites::hudStrip, L::playerPanel, L::playerPanelSize).gameObject();
    shop.playerName =
        ui::label("ShopPlayerName", player, "", L::name, L::nameSize, 44, platform::TextAlign::Left).ref<platform::Text>();
    platform::GameObject& badge =
        ui::picture("ShopLevelBadge", player, sprites::button("gold"), L::levelBadge, L::levelBadgeSize).gameObject();
    // The label sits at the badge's centre with the badge's own size, so moving the badge moves
    // the number with it.
    shop.playerLevel = ui::label("ShopPlayerLevel", badge, "1", {0, 0}, L::levelBadgeSize, 48).ref<platform::Text>();
    ui::picture("ShopCoinIcon", player, sprites::coinToken, L::coinIcon, L::coinIconSize);
    shop.coinsText =
        ui::label("ShopCoins", player, "0", L::coins, L::coinsSize, 48, platform::TextAlign::Left).ref<platform::Text>();
    shop.coinsText->bold = true;

    platform::Button& free =
        ui::button("ShopFreeCoinsButton", content, "green", "FREE COINS", L::freeCoins, L::freeCoinsSize);
    // The click target is passed as parts.shop, so that Ref has to be filled before either button
    // is bound.
    platform::bindClick(free, parts.shop, &ShopScript::showRewardedVideoAd);
    parts.freeCoinsButton = free.ref<platform::Button>();

    platform::Button& close = popup::closeButton(content, L::closeButton, P::closeButtonSize);
    platform::bindClick(close, parts.shop, &ShopScript::closeScreen);
    parts.closeButton = close.ref<platform::Button>();

    linkIntoHub(menu, &SubScreenPopup::shopScript, parts.shop);
    return parts;
}

}  // namespace cardova::content
