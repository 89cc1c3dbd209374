#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace cardova {
class ShopScript;
}

namespace cardova::content {

struct MenuParts;

struct ShopParts {
    platform::Ref<platform::GameObject> root;  // "ShopScreen", hidden until opened
    platform::Ref<ShopScript> shop;
    platform::Ref<platform::Button> freeCoinsButton;  // "ShopFreeCoinsButton"
    platform::Ref<platform::Button> closeButton;
};

// Builds the shop in the menu's popup layer (the player panel and the
// free-coins button) and links it into the hub.
ShopParts addShop(MenuParts& menu);

}  // namespace cardova::content
