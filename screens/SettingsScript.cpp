/*
 * Loads the saved preferences into the settings labels and turns each press into a saved value and
 * a redrawn label. Start reads the name, music and click state, while OpenScreen, run at each
 * enabling, redraws the table and card captions. A typed name goes from the field through
 * onSaveButtonClick to the store, and showName then spreads it to the labels. The music and sfx
 * labels are themselves the state, so changing their text changes what the next press does.
 */
#include "screens/SettingsScript.h"

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Utf8.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "player/GameGlobal.h"
#include "player/UserStatsManager.h"
#include "screens/CardChoice.h"
#include "services/GoogleLoginHelper.h"
#include "services/SoundManager.h"
#include "table/TableOptions.h"

namespace cardova {

namespace PP = platform::PlayerPrefs;

namespace {
const std::string kOn = "ON", kOff = "OFF";

void setText(const platform::Ref<platform::Text>& label, const std::string& text) {
    // An empty reference is skipped, so a label that is not set loses only its own text.
    if (platform::Text* l = label.get()) l->text = text;
}
std::string textOf(const platform::Ref<platform::Text>& label) {
    const platform::Text* l = label.get();
    return l ? l->text : std::string();
}
std::string nameOn(const platform::Ref<UserStatsManager>& panel) {
    const UserStatsManager* p = panel.get();
    return p ? textOf(p->playerName) : std::string();
}
}  // namespace

std::string SettingsScript::shownName(const std::string& stored) { return platform::utf8::valid(stored); }

void SettingsScript::Start() {
    setText(version, "Version " + platform::Application::version());
    if (PP::HasKey(GameGlobal::PLAYERNAME)) {
        const std::string name = shownName(PP::GetString(GameGlobal::PLAYERNAME));
        // A longer name from an older file is shown whole (fitted); only typing is limited.
        if (auto* field = inputField.get()) field->setText(name);
        setText(holderText, name);
        setText(nameText, name);
    } else {
        // With no name saved, the texts already on the HUD panels stand in: the field takes the
        // table panel's, the labels the home panel's. A panel that is not set gives an empty
        // string.
        if (auto* field = inputField.get()) field->setText(nameOn(gameHud));
        setText(holderText, nameOn(userstats));
        setText(nameText, nameOn(userstats));
    }
    // Without a saved key the label keeps the text it has, and the first press flips that.
    if (PP::HasKey(GameGlobal::MUSIC)) {
        // Only 1 means on; any other saved number reads as off, here and for SFX below.
        if (PP::GetInt(GameGlobal::MUSIC) == 1) {
            setText(music, kOn);
        } else {
            setText(music, kOff);
            SoundManager::StopNamed("GameMusic");
        }
    }
    if (PP::HasKey(GameGlobal::SFX)) {
        const bool on = PP::GetInt(GameGlobal::SFX) == 1;
        setText(sfx, on ? kOn : kOff);
        setEffectSources(on);
    }
}

void SettingsScript::OnEnable() { OpenScreen(); }

void SettingsScript::showTableOptions() {
    setText(dealSpeed, TableOptions::dealSpeedText());
    setText(softTotals, TableOptions::softTotals() ? kOn : kOff);
}

void SettingsScript::setEffectSources(bool on) {
    platform::GameObject* sounds = soundManagerGameobject.get();
    if (!sounds) return;
    // Only sources whose clip is "ButtonSound" are switched; other components and other clips on
    // the same object stay as they are.
    for (const auto& c : sounds->components())
        if (auto* source = dynamic_cast<platform::AudioSource*>(c.get()); source && source->clip == "ButtonSound")
            source->setEnabled(on);
}

void SettingsScript::onEditNAmeClick() {
    SoundManager::PlayNamed("ButtonSound");
    if (auto* entry = inputNameField.get()) entry->SetActive(true);
}

void SettingsScript::showName(const std::string& stored) {
    const std::string name = shownName(stored);
    for (const auto* panel : {userstats.get(), gameHud.get()})
        if (panel) setText(panel->playerName, name);
    setText(nameText, name);
    setText(holderText, name);
}

void SettingsScript::onSaveButtonClick() {
    SoundManager::PlayNamed("ButtonSound");
    platform::InputField* field = inputField.get();
    const std::string text = field ? field->text : std::string();
    auto hideEntry = [this] {
        if (auto* entry = inputNameField.get()) entry->SetActive(false);
    };
    // Empty text, which a missing field also gives, closes the entry and leaves the stored name
    // alone.
    if (text.empty()) {
        hideEntry();
        return;
    }
    const std::string stored = PP::GetString(GameGlobal::PLAYERNAME);
    // The field stops typing at the limit; a longer text can only be the stored name itself.
    if (platform::utf8::length(text) > kNameLimit && text != shownName(stored)) {
        // Returning before hideEntry keeps the entry panel open, so the text can still be
        // shortened. With the limit at 20, a new name of 20 characters passes and one of 21 stops
        // here.
        platform::Log::error("Zarvik a name of more than ", kNameLimit, " characters is not saved");
        return;
    }
    hideEntry();
    if (!PP::HasKey(GameGlobal::PLAYERNAME)) {
        // The HUD panels make the key at their first start; without it there is nothing to rename.
        platform::Log::error("Zarvik no saved player name to change");
        return;
    }
    // An unchanged name is left as stored, byte for byte (it may hold marks only on the screen).
    if (text != shownName(stored)) {
        PP::SetString(GameGlobal::PLAYERNAME, text);
        // Runs after the new name is stored, and not at all when the name is unchanged.
        GoogleLoginHelper::namePlayer();
    }
    showName(PP::GetString(GameGlobal::PLAYERNAME));
}

void SettingsScript::onMusicClick() {
    SoundManager::PlayNamed("ButtonSound");
    // Only the exact text "OFF" turns the music on. Any other text, even that of a missing label,
    // takes the other branch and saves 0.
    if (textOf(music) == kOff) {
        setText(music, kOn);
        SoundManager::PlayNamed("GameMusic");
        PP::SetInt(GameGlobal::MUSIC, 1);
    } else {
        setText(music, kOff);
        SoundManager::StopNamed("GameMusic");
        PP::SetInt(GameGlobal::MUSIC, 0);
    }
}

void SettingsScript::onSFXClick() {
    if (textOf(sfx) == kOff) {
        SoundManager::PlayNamed("ButtonSound");  // its source is still off: this press is silent
        setText(sfx, kOn);
        PP::SetInt(GameGlobal::SFX, 1);
        setEffectSources(true);
    } else {
        setText(sfx, kOff);
        PP::SetInt(GameGlobal::SFX, 0);
        setEffectSources(false);
    }
}

void SettingsScript::onDealSpeedClick() {
    SoundManager::PlayNamed("ButtonSound");
    TableOptions::nextDealSpeed();
    showTableOptions();
}

void SettingsScript::onSoftTotalsClick() {
    SoundManager::PlayNamed("ButtonSound");
    // The value flipped is the one TableOptions holds, not the label's text, so the label can be
    // redrawn freely.
    TableOptions::setSoftTotals(!TableOptions::softTotals());
    showTableOptions();
}

void SettingsScript::onCardsClick() {
    SoundManager::PlayNamed("ButtonSound");
    CardChoice::next();
    showCards();
}

void SettingsScript::onCardBackClick() {
    SoundManager::PlayNamed("ButtonSound");
    CardChoice::setDeckBack(!CardChoice::deckBack());
    showCards();
}

void SettingsScript::showCards() {
    const CardChoice::Deck deck = CardChoice::current();
    setText(cards, deck.name);
    setText(cardBack, CardChoice::deckBack() ? "ITS BACK" : "OUR BACK");
    // The kOwnId deck blocks only the press; the caption above still shows the saved back choice.
    if (auto* button = cardBackButton.get()) button->interactable = deck.id != CardChoice::kOwnId;
}

void SettingsScript::onPrivacyPolicyClick() {
    SoundManager::PlayNamed("ButtonSound");
    platform::Application::OpenURL(platform::Engine::get().settings().privacyPolicyUrl);
}

void SettingsScript::onTermsAndCondiotionClick() {
    SoundManager::PlayNamed("ButtonSound");
    platform::Application::OpenURL(platform::Engine::get().settings().termsUrl);
}

void SettingsScript::OpenScreen() {
    showTableOptions();  // the captions show what is saved, whatever changed it
    showCards();
    panel.open(*this, tweenParent.get());
}

void SettingsScript::closeScreen() {
    CloseSteps steps;
    // An unsaved edit does not survive a close.
    steps.afterInactive = [this] {
        if (auto* entry = inputNameField.get()) entry->SetActive(false);
    };
    // The hiding of the entry travels with the close as one of its steps and has not run yet at
    // this point. It captures this, so the component must be alive when it runs.
    panel.close(*this, tweenParent.get(), std::move(steps));
}

}  // namespace cardova
