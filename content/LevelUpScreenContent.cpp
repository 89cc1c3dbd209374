/*
 * Builds the level-up popup in one pass: frame, script, visible parts, then the hub link. The
 * LevelUpScript is added early, and later steps store refs to what they make in its fields, so the
 * script holds its parts directly. Two helpers make the reward displays and the token effects,
 * once for coins and once for XP. The home HUD and the popup layer must already be in the menu, as
 * both are read here.
 */
#include "content/LevelUpScreenContent.h"

#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "content/Sprites.h"
#include "content/UiBits.h"
#include "effects/CollectionEffectMaker.h"
#include "player/GameGlobal.h"
#include "player/LevelUpScript.h"
#include "screens/SubScreenPopup.h"

namespace cardova::content {

namespace L = layout::popups::levelUp;

namespace {

// References to the pieces of one reward, used only while the popup is being built; what has to
// last longer is stored as a ref.
struct Reward {
    platform::GameObject& display;
    platform::Text& text;
    platform::GameObject& icon;
};

// The strip holds the icon and the amount as children, so moving or scaling `display` carries both
// along.
Reward reward(platform::GameObject& content, const char* name, platform::Vec2 pos, const std::string& sprite,
              const std::string& amount) {
    platform::GameObject& display = ui::picture(name, content, sprites::hudStrip, pos, L::rewardSize).gameObject();
    platform::GameObject& icon = ui::picture("Icon", display, sprite, L::rewardIcon, L::rewardIconSize).gameObject();
    platform::Text& text = ui::label("Amount", display, amount, L::rewardText, L::rewardTextSize, 52);
    text.bold = true;
    return {display, text, icon};
}

// Tokens that leave from a reward display and fly to `end`.
CollectionEffectMaker& tokens(platform::GameObject& content, const std::string& name, const std::string& sprite,
                              platform::Vec2 from, const platform::Ref<platform::GameObject>& end) {
    // The holder has no offset from the panel, so `from`, given in panel coordinates, means the
    // same point inside it.
    platform::GameObject& holder = ui::element(name, content, {0, 0}, {0, 0});
    platform::GameObject& token = ui::picture(name + "Token", holder, sprite, {0, 0}, {70, 70}).gameObject();
    // The token serves as the maker's template, so it must not show on the panel itself.
    token.SetActive(false);
    auto& maker = holder.add<CollectionEffectMaker>();
    maker.resourceTemplate = token.ref();
    maker.startPos = ui::element(name + "Start", holder, from, {10, 10}).ref();
    maker.endPos = end;
    maker.resourceCount = L::tokens;
    maker.traveltime = 0.8f;
    maker.hopHeight = 120;
    return maker;
}

}  // namespace

LevelUpScreenParts addLevelUpScreen(MenuParts& menu) {
    LevelUpScreenParts parts;
    popup::Frame frame = popup::frame(*menu.popups, "LevelUpScreen", L::panelSize);
    platform::GameObject& content = frame.content;
    parts.root = frame.root.ref();
    auto& level = frame.root.add<LevelUpScript>();
    level.tweenParent = content.ref();
    // Set before the buttons below, whose clicks are bound through this ref.
    parts.levelUp = level.ref<LevelUpScript>();
    level.badgeSlide = {L::badgeOutX, {L::badgeInX, L::badgeY, 0}, 0, L::badgeSlideSeconds};

    popup::title(content, "LEVEL UP!", L::title, L::titleSize, 72);
    platform::Image& badge = ui::picture("LevelBadge", content, sprites::button("gold"), {0, L::badgeY}, L::badgeSize);
    level.levelTween = badge.gameObject().ref();
    platform::Text& levelText = ui::label("LevelText", badge.gameObject(), "1", {0, 0}, L::badgeSize, 110);
    levelText.bold = true;
    level.levelText = levelText.ref<platform::Text>();
    ui::label("Caption", content, "Collect your level reward", L::caption, L::captionSize, 40);

    level.progressbar = ui::progressBar("", content, L::bar, L::barSize).ref<platform::Image>();

    // The amounts become text once, at build time, from the scripts' own values, so a changed
    // reward needs no second edit here.
    Reward coins = reward(content, "CoinReward", L::coinReward, sprites::coinToken,
                          std::to_string(LevelUpScript::coinReward));
    Reward xp = reward(content, "XPReward", L::xpReward, sprites::xpToken,
                       std::to_string(GameGlobal::XpGivenToUserOnLevelUp));
    level.coinRewardTween = coins.display.ref();
    level.xpRewardTween = xp.display.ref();
    // One label fills both fields, so the script's text and its tween target are the same object.
    level.coinRewardText = level.coinTextTween = coins.text.ref<platform::Text>();
    level.xpRewardText = level.xpTextTween = xp.text.ref<platform::Text>();
    const HudPanelParts& hud = menu.home.hud;
    // The tokens start at the reward's own position, so changing L::coinReward moves both the
    // display and the take-off point.
    level.coinEffectMaker =
        tokens(content, "CoinEffect", sprites::coinToken, L::coinReward, hud.coinIcon).ref<CollectionEffectMaker>();
    level.xpEffectMaker =
        tokens(content, "XPEffect", sprites::xpToken, L::xpReward, hud.xpIcon).ref<CollectionEffectMaker>();

    platform::Button& collect =
        ui::button("LevelUpCollectButton", content, "green", "COLLECT", L::collectButton, L::collectButtonSize);
    platform::bindClick(collect, parts.levelUp, &LevelUpScript::onCollectButtonClick);
    level.collectButton = collect.ref<platform::Button>();
    // The caption of a ui::button is a child named "Label"; this lookup depends on that name.
    level.buttonText = collect.gameObject().findChild("Label")->getRef<platform::Text>();
    parts.collectButton = level.collectButton;

    platform::Button& close = popup::closeButton(content, L::closeButton, L::closeButtonSize);
    platform::bindClick(close, parts.levelUp, &LevelUpScript::closeScreen);
    parts.closeButton = close.ref<platform::Button>();

    linkIntoHub(menu, &SubScreenPopup::levelupScreen, parts.levelUp);
    return parts;
}

}  // namespace cardova::content
