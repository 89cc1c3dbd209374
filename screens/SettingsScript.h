#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "screens/PopupPanel.h"

namespace cardova {

class UserStatsManager;

// The settings screen: the player's name, the music and button-click
// switches, the table's deal speed and soft totals, the version line and the
// policy pages. The music and click switches read their state from their
// labels ("ON"/"OFF") and save 1 or 0 under "MUSIC" and "SFX"; the table's two
// switches save through TableOptions and show what it holds.
class SettingsScript : public platform::Component {
public:
    static constexpr std::size_t kNameLimit = 20;  // characters, not bytes

    platform::Ref<platform::GameObject> inputNameField;  // the name-entry panel
    platform::Ref<platform::InputField> inputField;
    platform::Ref<UserStatsManager> userstats;  // the home HUD panel
    platform::Ref<UserStatsManager> gameHud;    // the table HUD panel
    platform::Ref<platform::Text> holderText;
    platform::Ref<platform::GameObject> soundManagerGameobject;
    platform::Ref<platform::GameObject> tweenParent;
    platform::Ref<platform::Text> version;
    platform::Ref<platform::Text> music;
    platform::Ref<platform::Text> sfx;
    platform::Ref<platform::Text> dealSpeed;   // "1x", "2x" or "4x"
    platform::Ref<platform::Text> softTotals;  // "ON"/"OFF"
    platform::Ref<platform::Text> nameText;  // the name as the screen's own row shows it
    platform::Ref<platform::Text> cards;     // the deck's name
    platform::Ref<platform::Text> cardBack;  // "OUR BACK" or "ITS BACK"
    platform::Ref<platform::Button> cardBackButton;  // pressable while a deck of the system's is drawn

    void Start() override;
    void OnEnable() override;

    void onEditNAmeClick();
    void onSaveButtonClick();
    void onMusicClick();
    void onSFXClick();
    void onDealSpeedClick();
    void onSoftTotalsClick();
    void onCardsClick();
    void onCardBackClick();
    void onPrivacyPolicyClick();
    void onTermsAndCondiotionClick();
    void OpenScreen();
    void closeScreen();

    // How a stored name is shown: whole, invalid bytes as replacement marks.
    static std::string shownName(const std::string& stored);

private:
    void setEffectSources(bool on);
    void showTableOptions();
    void showCards();
    void showName(const std::string& stored);
    PopupPanel panel{popups::settings};
};

}  // namespace cardova
