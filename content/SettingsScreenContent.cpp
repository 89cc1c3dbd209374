/*
 * Builds the settings popup and gives its SettingsScript refs to the labels, buttons and panels it
 * works with. Small lambdas lay out the rows, each adding to the one before: a caption, then a
 * caption with a button, then a button that looks like a switch. The name entry is a hidden panel
 * inside the popup, built after the other contents. Both HUD panels and the services are read from
 * the menu, so they must be set up first.
 */
#include "content/SettingsScreenContent.h"

#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "content/Sprites.h"
#include "content/UiBits.h"
#include "player/UserStatsManager.h"
#include "rewards/RealTimeCounter.h"
#include "rewards/Timer.h"
#include "screens/CardChoice.h"
#include "screens/HomeScreen.h"
#include "screens/SettingsScript.h"
#include "screens/SwitchLook.h"
#include "services/SoundManager.h"

namespace cardova::content {

namespace L = layout::popups::settings;

namespace {
constexpr platform::Color kQuiet{190, 190, 190, 255};
constexpr platform::Color kFieldBack{30, 34, 40, 255};
constexpr platform::Color kPlaceholder{140, 140, 140, 255};
constexpr platform::Color kEntryBack{22, 27, 35, 255};

// The name entry: a caption, the field with its text and placeholder, and the save button.
void addNameEntry(platform::GameObject& content, SettingsScript& settings, SettingsScreenParts& parts) {
    // Opaque, so the rows under it do not show through while the player types.
    platform::Image& cover = ui::picture("NameEntry", content, sprites::white, L::entry, L::entrySize);
    cover.color = kEntryBack;
    // The cover is the entry's root, so hiding it hides the frame, the field and the save button
    // too.
    platform::GameObject& entry = cover.gameObject();
    ui::picture("Frame", entry, sprites::panel, {0, 0}, L::entrySize);
    ui::label("EntryCaption", entry, "Your name, up to 20 letters", L::entryCaption, L::entryCaptionSize, 40);
    platform::Image& back = ui::picture("NameField", entry, sprites::white, L::field, L::fieldSize);
    back.color = kFieldBack;
    // The input component sits on the field's background, and its placeholder and typed text are
    // two labels of the same size laid over it.
    auto& field = back.gameObject().add<platform::InputField>();
    // The limit comes from the script's constant; the 20 in the caption above is plain text and
    // has to be kept in step by hand.
    field.characterLimit = static_cast<int>(SettingsScript::kNameLimit);
    platform::Text& placeholder =
        ui::label("Placeholder", back.gameObject(), "Guest_User", {0, 0}, L::fieldSize, 48);
    placeholder.color = kPlaceholder;
    platform::Text& typed = ui::label("Text", back.gameObject(), "", {0, 0}, L::fieldSize, 48);
    field.textComponent = typed.ref<platform::Text>();
    field.placeholder = placeholder.ref<platform::Text>();
    platform::Button& save = ui::button("SaveNameButton", entry, "green", "SAVE", L::saveButton, L::saveButtonSize);
    // This binding depends on parts.settings, which addSettingsScreen sets before calling here.
    platform::bindClick(save, parts.settings, &SettingsScript::onSaveButtonClick);
    // Hidden separately from the popup, so opening the settings shows the rows and not the entry.
    entry.SetActive(false);

    // Two similar names: inputNameField is the whole entry panel, inputField the component that
    // takes the typing.
    settings.inputNameField = entry.ref();
    settings.inputField = field.ref<platform::InputField>();
    // The same label as field.placeholder, so a change made through either ref shows in the field.
    settings.holderText = placeholder.ref<platform::Text>();
    parts.nameEntry = entry.ref();
    parts.nameField = settings.inputField;
}

}  // namespace

SettingsScreenParts addSettingsScreen(MenuParts& menu) {
    SettingsScreenParts parts;
    popup::Frame frame = popup::frame(*menu.popups, "SettingsScreen", L::panelSize);
    parts.root = frame.root.ref();
    platform::GameObject& content = frame.content;
    auto& settings = frame.root.add<SettingsScript>();
    // Set first, since the clicks below are bound through this ref.
    parts.settings = settings.ref<SettingsScript>();
    settings.tweenParent = content.ref();

    popup::title(content, "SETTINGS", L::title, L::titleSize, 64);
    // These captions share one column, so only the height differs from row to row.
    auto caption = [&](const char* name, const char* text, float y) {
        ui::label(name, content, text, {L::captionX, y}, L::captionSize, 44, platform::TextAlign::Left);
    };
    caption("NameCaption", "Name", L::nameRowY);
    settings.nameText = ui::label("NameValue", content, "", L::nameValue, L::nameValueSize, 44).ref<platform::Text>();
    platform::Button& edit =
        ui::button("EditNameButton", content, "blue", "EDIT", {L::switchX, L::nameRowY}, L::switchSize);
    platform::bindClick(edit, parts.settings, &SettingsScript::onEditNAmeClick);

    // The switches' captions are their state (a fresh install shows them on);
    // the track lights and its knob moves with it.
    auto row = [&](const char* captionName, const char* text, const char* buttonName, const char* state, float y,
                   void (SettingsScript::*onClick)(), const char* style) {
        // Caption and button get the same y, which makes them a row. The button's label is
        // returned because the script's fields hold the labels that show each setting's state.
        caption(captionName, text, y);
        platform::Button& button = ui::button(buttonName, content, style, state, {L::switchX, y}, L::switchSize);
        platform::bindClick(button, parts.settings, onClick);
        return button.gameObject().findChild("Label")->getRef<platform::Text>();
    };
    auto switchRow = [&](const char* captionName, const char* text, const char* buttonName, float y,
                         void (SettingsScript::*onClick)()) {
        auto label = row(captionName, text, buttonName, "ON", y, onClick, "green");
        // Goes from the label back up to its button, which relies on the label being the button's
        // direct child.
        platform::GameObject& button = *label->gameObject().parent();
        auto& look = button.add<SwitchLook>();
        look.caption = label;
        look.picture = button.getRef<platform::Image>();
        look.onSprite = sprites::switchOn;
        look.offSprite = sprites::switchOff;
        look.captionShift = L::switchCaptionShift;
        // Replaces the picture of the green style with the switch's "on" sprite, matching the "ON"
        // caption the row starts with.
        button.get<platform::Image>()->sprite = sprites::switchOn;
        return label;
    };
    settings.music = switchRow("MusicCaption", "Music", "MusicButton", L::musicRowY, &SettingsScript::onMusicClick);
    settings.sfx = switchRow("SfxCaption", "Sound effects", "SfxButton", L::sfxRowY, &SettingsScript::onSFXClick);
    // The table's options; the screen writes their captions from the saved values as it opens.
    // The deal speed steps through its values, so it is a plain button that shows the one in use.
    settings.dealSpeed = row("DealSpeedCaption", "Deal speed", "DealSpeedButton", "1x", L::dealSpeedRowY,
                             &SettingsScript::onDealSpeedClick, "blue");
    settings.softTotals =
        switchRow("SoftTotalsCaption", "Soft totals", "SoftTotalsButton", L::softTotalsRowY, &SettingsScript::onSoftTotalsClick);

    caption("CardsCaption", "Cards", L::cardsRowY);
    // This row has two buttons with their own positions and sizes, so it is built directly and not
    // through `row`.
    platform::Button& cardBack =
        ui::button("CardBackButton", content, "blue", "OUR BACK", L::cardBackButton, L::cardBackButtonSize);
    platform::bindClick(cardBack, parts.settings, &SettingsScript::onCardBackClick);
    settings.cardBack = cardBack.gameObject().findChild("Label")->getRef<platform::Text>();
    // The script gets this button as well as its caption; for the cards button below it gets the
    // caption alone.
    settings.cardBackButton = cardBack.ref<platform::Button>();
    platform::Button& cards =
        ui::button("CardsButton", content, "green", CardChoice::kOwnName, L::cardsButton, L::cardsButtonSize);
    platform::bindClick(cards, parts.settings, &SettingsScript::onCardsClick);
    settings.cards = cards.gameObject().findChild("Label")->getRef<platform::Text>();

    platform::Button& privacy =
        ui::button("PrivacyPolicyButton", content, "blue", "PRIVACY POLICY", {L::privacyX, L::linksY}, L::linkSize);
    platform::bindClick(privacy, parts.settings, &SettingsScript::onPrivacyPolicyClick);
    platform::Button& terms = ui::button("TermsAndConditionsButton", content, "blue", "TERMS & CONDITIONS",
                                         {L::termsX, L::linksY}, L::linkSize);
    platform::bindClick(terms, parts.settings, &SettingsScript::onTermsAndCondiotionClick);

    // The bare word is only the starting text; the script reaches the label through
    // settings.version.
    platform::Text& version = ui::label("VersionText", content, "Version", L::version, L::versionSize, 40);
    version.color = kQuiet;
    settings.version = version.ref<platform::Text>();

    // The free-gift clock: it runs only while this screen is open.
    platform::GameObject& clock = ui::element("FreeGiftClock", content, {0, 0}, {0, 0});
    // A zero-sized object that only carries the Timer; as a child of the panel it is inactive
    // while the popup is hidden.
    clock.add<Timer>();
    ui::label("ClockCaption", content, "Gift clock", L::clockCaption, L::clockCaptionSize, 30, platform::TextAlign::Right)
        .color = kQuiet;
    platform::Text& clockValue =
        ui::label("ClockValue", content, "300", L::clockValue, L::clockValueSize, 30, platform::TextAlign::Left);
    clockValue.color = kQuiet;
    // The counter sits on the very label it is given, so both share one object.
    auto& counter = clockValue.gameObject().add<RealTimeCounter>();
    counter.timerLabel = clockValue.ref<platform::Text>();
    parts.counter = counter.ref<RealTimeCounter>();

    platform::Button& close = popup::closeButton(content, L::closeButton, L::closeButtonSize);
    platform::bindClick(close, parts.settings, &SettingsScript::closeScreen);
    parts.closeButton = close.ref<platform::Button>();

    addNameEntry(content, settings, parts);  // last: drawn over the rows

    settings.userstats = menu.home.hud.stats;
    settings.gameHud = menu.tableHud;
    // The script is given the manager's object, not the component; with no sound manager the field
    // keeps its default.
    if (SoundManager* sound = menu.services.soundManager.get()) settings.soundManagerGameobject = sound->gameObject().ref();
    if (auto* home = menu.home.home.get()) home->settingScreen = parts.root;
    return parts;
}

}  // namespace cardova::content
