#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace cardova {
class SettingsScript;
class RealTimeCounter;
}  // namespace cardova

namespace cardova::content {

struct MenuParts;

struct SettingsScreenParts {
    platform::Ref<platform::GameObject> root;  // "SettingsScreen", hidden until opened
    platform::Ref<SettingsScript> settings;
    platform::Ref<platform::GameObject> nameEntry;  // "NameEntry", hidden until the edit button
    platform::Ref<platform::InputField> nameField;  // "NameField", at most 20 characters
    platform::Ref<RealTimeCounter> counter;         // the free-gift clock's line under the version
    platform::Ref<platform::Button> closeButton;
};

// Builds the settings popup in the menu's popup layer: the name row with its
// edit button and entry panel, the music and sound-effect switches, the deal
// speed and soft-totals switches, the policy links, the version line and the
// free-gift clock under it. Links it into the home screen's settings button,
// the two HUD panels and the sound manager.
SettingsScreenParts addSettingsScreen(MenuParts& menu);

}  // namespace cardova::content
