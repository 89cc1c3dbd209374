/*
 * Shows the stored name, coins, level and match statistics, with a win percentage worked out from
 * the counters in GameGlobal. Two paths fill the labels: startUp, which also creates missing
 * statistics keys at 0, and populateProfileScreen, which runs on each showing, creates nothing and
 * reloads the played and won counters from the preferences.
 */
#include "screens/PlayerProfile.h"

#include "platform/Utf8.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/NumberText.h"
#include "player/GameGlobal.h"
#include "player/UserStatsManager.h"

namespace cardova {

namespace PP = platform::PlayerPrefs;

namespace {
void show(const platform::Ref<platform::Text>& label, long long value) {
    if (auto* l = label.get()) setNumber(*l, value);
}
}  // namespace

// The profile's panel style does not activate the object; whoever shows the screen does that, and
// this then starts the growing.
void PlayerProfile::OnEnable() {
    OpenScreen();
    populateProfileScreen();
}

void PlayerProfile::Start() { startUp(); }

// A missing key leaves its label with the text it already had.
void PlayerProfile::showNameCoinsLevel() {
    if (PP::HasKey(GameGlobal::PLAYERNAME)) {
        if (auto* l = playerName.get()) l->text = platform::utf8::valid(PP::GetString(GameGlobal::PLAYERNAME));
    }
    if (PP::HasKey(GameGlobal::PLAYERCOIN)) show(playerCoins, PP::GetInt(GameGlobal::PLAYERCOIN));
    if (PP::HasKey(GameGlobal::PLAYERLEVEL)) show(playerLevel, PP::GetInt(GameGlobal::PLAYERLEVEL));
}

void PlayerProfile::startUp() {
    showNameCoinsLevel();
    // Holds references, so the loop below resets the GameGlobal counter itself and not a copy.
    struct Stat {
        const std::string& key;
        int& count;
        const platform::Ref<platform::Text>& label;
    };
    const Stat stats[] = {
        {GameGlobal::TOTALMATCHESPLAYED, GameGlobal::matchesPlayed, matchesPlayed},
        {GameGlobal::MATCHESWON, GameGlobal::matchesWon, matchesWon},
        {GameGlobal::MATCHESPUSH, GameGlobal::matechesPush, MatchesPushed},
        {GameGlobal::MATCHESBLACKJACK, GameGlobal::matchesBlackjack, MatchesBalckjeacked},
    };
    for (const Stat& s : stats) {
        if (!PP::HasKey(s.key)) {
            // Counter and stored value start from 0 together, and the read below then finds the
            // new key.
            s.count = 0;
            PP::SetInt(s.key, 0);
        }
        show(s.label, PP::GetInt(s.key));
    }
    if (GameGlobal::matchesPlayed != 0) {
        GameGlobal::winPercentages = GameGlobal::winPercentage(GameGlobal::matchesWon, GameGlobal::matchesPlayed);
        show(winRatio, static_cast<long long>(GameGlobal::winPercentages));
    } else {
        show(winRatio, 0);
    }
}

void PlayerProfile::populateProfileScreen() {
    showNameCoinsLevel();
    if (PP::HasKey(GameGlobal::TOTALMATCHESPLAYED)) {
        // The counter is loaded before the percentage below, which is computed from the counters
        // and not from the preferences.
        GameGlobal::matchesPlayed = PP::GetInt(GameGlobal::TOTALMATCHESPLAYED);
        show(matchesPlayed, GameGlobal::matchesPlayed);
    }
    if (PP::HasKey(GameGlobal::MATCHESWON)) {
        GameGlobal::matchesWon = PP::GetInt(GameGlobal::MATCHESWON);
        show(matchesWon, GameGlobal::matchesWon);
    }
    if (PP::HasKey(GameGlobal::MATCHESPUSH)) show(MatchesPushed, PP::GetInt(GameGlobal::MATCHESPUSH));
    if (PP::HasKey(GameGlobal::MATCHESBLACKJACK)) show(MatchesBalckjeacked, PP::GetInt(GameGlobal::MATCHESBLACKJACK));
    GameGlobal::winPercentages = GameGlobal::winPercentage(GameGlobal::matchesWon, GameGlobal::matchesPlayed);
    // The cast cuts any fraction off without rounding: 66.7 would show as 66.
    show(winRatio, static_cast<long long>(GameGlobal::winPercentages));
}

void PlayerProfile::OpenScreen() { panel.open(*this, tweenParent.get()); }

void PlayerProfile::closeScreen() { panel.close(*this, tweenParent.get()); }

}  // namespace cardova
