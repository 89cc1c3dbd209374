#pragma once
#include "content/HudPanelContent.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace cardova {
class CardPool;
class GamePlayHUD;
class GamePlayScreen;
}  // namespace cardova

namespace cardova::content {

// The table screen's root object's name.
inline constexpr const char* kTableScreenName = "GamePlayScreen";

struct TableScreenParts {
    platform::Ref<platform::GameObject> root;  // "GamePlayScreen", hidden until the player sits down
    platform::Ref<GamePlayHUD> table;
    platform::Ref<GamePlayScreen> betting;
    platform::Ref<CardPool> deck;
    HudPanelParts hud;  // the table panel
};

// Builds the table screen as a root object: felt, the table HUD panel, the 52
// card templates, the draw pool and the hand containers, the result badges,
// the totals and every button of a hand, with the table controller and the
// betting side wired to them. The caller sets betting->homeHud,
// betting->homeScreen and betting->playerProfileRef.
TableScreenParts buildTableScreen();

}  // namespace cardova::content
