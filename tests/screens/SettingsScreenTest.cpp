/*
 * Plays the settings screen through whole game runs and checks the captions, the stored
 * preferences, the sounds and the names shown elsewhere. The restart tests put a first GameRun in
 * an inner scope on a SaveFolder, let it end, and start a second on the same folder, so whatever
 * the second one shows has come through the saved file. Preferences are read and written through
 * PP while a run is alive. The helpers openSettings and typeName press the same buttons a player
 * would.
 */
#include <gtest/gtest.h>

#include "support/GameRun.h"
#include "platform/Application.h"
#include "platform/BuildVersion.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/InputField.h"
#include "player/UserStatsManager.h"
#include "screens/SettingsScript.h"
#include "services/SoundManager.h"

namespace cardova {
namespace {

using testing::GameRun;
using testing::onFile;
using testing::SaveFolder;
namespace PP = platform::PlayerPrefs;

// Runs 0.6 s after the press so that the screen has opened before a test uses it. A failed ASSERT
// leaves only this helper; the calling test carries on.
void openSettings(GameRun& game) {
    ASSERT_TRUE(game.press("SettingsButton"));
    game.run(0.6f);
}

// Empties the field before typing, because it opens holding the current name and the typed text
// would be added to that. With an empty string the save is pressed on an empty field.
void typeName(GameRun& game, const std::string& typed) {
    ASSERT_TRUE(game.press("EditNameButton"));
    auto& field = game.get<platform::InputField>("NameField");
    field.setText("");
    field.type(typed);
    ASSERT_TRUE(game.press("SaveNameButton"));
}

std::string homeName(GameRun& game) { return game.get<UserStatsManager>("HomeHUD").playerName->text; }

TEST(SettingsAcrossARestart, MusicSwitchedOffStartsTheNextRunSilent) {
    // Declared outside the inner scope, so the folder outlasts the first run and the second can
    // open the same file.
    SaveFolder save;
    {
        GameRun game(onFile(save));
        EXPECT_EQ(game.soundCount("GameMusic"), 1);  // a fresh install plays it at home
        openSettings(game);
        ASSERT_TRUE(game.press("MusicButton"));
        EXPECT_EQ(game.text("MusicButton/Label"), "OFF");
        EXPECT_EQ(PP::GetInt("MUSIC"), 0);
    }
    GameRun game(onFile(save));
    // A full second gives the music time to start if it were going to; a count of 0 straight after
    // the start would prove little.
    game.run(1);
    EXPECT_EQ(game.soundCount("GameMusic"), 0);
    openSettings(game);
    EXPECT_EQ(game.text("MusicButton/Label"), "OFF");
    ASSERT_TRUE(game.press("MusicButton"));
    EXPECT_EQ(game.text("MusicButton/Label"), "ON");
    EXPECT_EQ(game.soundCount("GameMusic"), 1);
    EXPECT_EQ(PP::GetInt("MUSIC"), 1);
}

TEST(SettingsAcrossARestart, SoundEffectsOffAreSilentFromTheStartOfTheNextRun) {
    SaveFolder save;
    {
        GameRun game(onFile(save));
        openSettings(game);
        // Taken after the settings are open, so clicks made on the way there do not matter. The
        // switch acts before its own click would sound, which is why the count must stay the same
        // over both presses.
        const int clicks = game.soundCount("ButtonSound");
        ASSERT_TRUE(game.press("SfxButton"));
        EXPECT_EQ(game.text("SfxButton/Label"), "OFF");
        ASSERT_TRUE(game.press("EditNameButton"));
        EXPECT_EQ(game.soundCount("ButtonSound"), clicks);  // neither press clicked
    }
    GameRun game(onFile(save));
    // Before the settings screen has ever run: the home buttons are silent already.
    ASSERT_TRUE(game.press("ProfileButton"));
    game.run(0.6f);
    ASSERT_TRUE(game.press("ProfileScreen/Panel/CloseButton"));
    game.run(0.6f);
    EXPECT_EQ(game.soundCount("ButtonSound"), 0);
    SoundManager::PlayNamed("CoinSound");  // other sounds go on playing
    EXPECT_EQ(game.soundCount("CoinSound"), 1);

    // The screen must show the stored OFF when it opens, without switching the clicks back on; the
    // count is still 0 after the next press.
    openSettings(game);
    EXPECT_EQ(game.text("SfxButton/Label"), "OFF");
    ASSERT_TRUE(game.press("SfxButton"));  // switching on gives no click for that press
    EXPECT_EQ(game.soundCount("ButtonSound"), 0);
    EXPECT_EQ(PP::GetInt("SFX"), 1);
    ASSERT_TRUE(game.press("EditNameButton"));
    EXPECT_EQ(game.soundCount("ButtonSound"), 1);
}

TEST(SettingsAcrossARestart, TheNameIsSavedAsTypedUpToTwentyCharacters) {
    struct Case {
        const char* typed;
        const char* saved;
    };
    // The limit counts characters, not bytes. The accented name is typed with 21 characters and
    // loses only its final 5; a limit of 20 bytes would cut it much earlier, since each accented
    // letter takes two bytes in UTF-8 and each card suit three.
    const Case cases[] = {
        {"   ", "   "},                                                  // spaces are a name
        {"Ann Lee", "Ann Lee"},
        {"abcdefghijklmnopqrstu", "abcdefghijklmnopqrst"},                 // the 21st is refused
        {"\xC3\xA9t\xC3\xA9 \xC3\xA0 Z\xC3\xBCrich \xE2\x99\xA0\xE2\x99\xA5 12345",  // 20 characters, 27 bytes
         "\xC3\xA9t\xC3\xA9 \xC3\xA0 Z\xC3\xBCrich \xE2\x99\xA0\xE2\x99\xA5 1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SaveFolder save;
        {
            GameRun game(onFile(save));
            openSettings(game);
            typeName(game, c.typed);
            // Saving closes the entry and changes the name on both the home and the table display
            // at once, with no restart.
            EXPECT_FALSE(game.object("NameEntry").activeSelf());
            EXPECT_EQ(PP::GetString("PLAYERNAME"), c.saved);
            EXPECT_EQ(homeName(game), c.saved);
            EXPECT_EQ(game.get<UserStatsManager>("TableHUD").playerName->text, c.saved);
        }
        GameRun game(onFile(save));
        EXPECT_EQ(homeName(game), c.saved);
        openSettings(game);
        EXPECT_EQ(game.text("NameValue"), c.saved);
    }
}

TEST(SettingsScreen, AnEmptyNameIsNotSavedAndAnUnsavedEditDoesNotSurviveAClose) {
    SaveFolder save;
    GameRun game(onFile(save));
    openSettings(game);
    // Saving an empty field closes the entry like any save but leaves the stored name alone, so
    // the default is still there.
    typeName(game, "");
    EXPECT_FALSE(game.object("NameEntry").activeSelf());
    EXPECT_EQ(PP::GetString("PLAYERNAME"), "Guest_User");

    ASSERT_TRUE(game.press("EditNameButton"));
    EXPECT_TRUE(game.object("NameEntry").activeSelf());
    // Closes the whole screen with the entry still open. The entry must not be waiting there when
    // the settings are opened again.
    ASSERT_TRUE(game.press("SettingsScreen/Panel/CloseButton"));
    game.run(0.6f);
    EXPECT_FALSE(game.object("SettingsScreen").activeSelf());
    openSettings(game);
    EXPECT_FALSE(game.object("NameEntry").activeSelf());
}

TEST(SettingsScreen, AStoredNameFromAnOlderFileIsShownWholeAndKeptWhole) {
    struct Case {
        std::string stored, shown;
    };
    // The second name holds three stray bytes, FF, FE and a C3 with nothing after it. Each is
    // shown as one replacement mark, EF BF BD in UTF-8, while the stored bytes stay as they are.
    const Case cases[] = {
        {"Sir Reginald Featherstonehaugh III", "Sir Reginald Featherstonehaugh III"},  // 34 characters
        {"Ann\xFF\xFELee\xC3", "Ann\xEF\xBF\xBD\xEF\xBF\xBDLee\xEF\xBF\xBD"},          // invalid bytes: marks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SaveFolder save;
        {
            GameRun first(onFile(save));  // makes the saved game, then an older version's name is put in it
            // Written straight to the preferences, past the input field and its limit, and while
            // the first run is alive so that it ends up in that run's save.
            PP::SetString("PLAYERNAME", c.stored);
        }
        GameRun game(onFile(save));
        openSettings(game);
        EXPECT_EQ(game.text("NameValue"), c.shown);
        EXPECT_EQ(game.get<platform::InputField>("NameField").text, c.shown);
        // Saving without a change leaves the stored name as it was, byte for byte.
        ASSERT_TRUE(game.press("EditNameButton"));
        ASSERT_TRUE(game.press("SaveNameButton"));
        // Compared with the stored form, not the shown one: writing the field's text back
        // unchanged would replace the stray bytes with marks for good.
        EXPECT_EQ(PP::GetString("PLAYERNAME"), c.stored);
        EXPECT_EQ(homeName(game), c.shown);
        // Typing is limited as ever: past 20 characters nothing more goes in.
        ASSERT_TRUE(game.press("EditNameButton"));
        auto& field = game.get<platform::InputField>("NameField");
        field.type("x");
        // The 34-character name is already over the limit, so the x is refused, but nothing is cut
        // off either. The other name has 9 bytes, shown as 9 characters, and takes the x.
        EXPECT_EQ(field.text, c.stored.size() > SettingsScript::kNameLimit ? c.shown : c.shown + "x");
    }
}

TEST(SettingsScreen, ShowsTheVersionTheClockAndOpensThePolicyPages) {
    SaveFolder save;
    GameRun game(onFile(save));
    openSettings(game);
    EXPECT_EQ(game.text("VersionText"), std::string("Version ") + platform::kBuildVersion);
    EXPECT_EQ(game.text("ClockValue").substr(0, 3), "299");  // 300 on a first run, less the 0.6 s open
    EXPECT_LT(game.object("ClockValue").anchoredPosition().y, game.object("VersionText").anchoredPosition().y);

    ASSERT_TRUE(game.press("PrivacyPolicyButton"));
    ASSERT_TRUE(game.press("TermsAndConditionsButton"));
    auto* links = dynamic_cast<platform::LoggingLinkOpener*>(&game.engine().links());
    ASSERT_NE(links, nullptr);
    const auto& settings = game.engine().settings();
    // The list is compared whole, so each button must open its own page exactly once, in the order
    // pressed.
    EXPECT_EQ(links->opened(), (std::vector<std::string>{settings.privacyPolicyUrl, settings.termsUrl}));
}

}  // namespace
}  // namespace cardova
