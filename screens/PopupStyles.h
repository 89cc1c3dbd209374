#pragma once
#include <array>
#include <string_view>

// How each popup screen opens and closes, one row per screen. A new screen
// adds its row here and hands it to its PopupPanel.
namespace cardova::popups {

enum class Grow {
    ThreeAxes,    // three scale tweens, X, Y and Z
    WholeVector,  // one tween of the whole scale vector
};

struct PopupStyle {
    std::string_view screen;     // the component, for logs and tests
    bool activatesOnOpen;        // opening makes the screen's object active (else its opener did)
    float openSeconds;
    Grow grow;
    std::string_view closeSound; // empty: closes in silence
    float closeSeconds;
    float inactiveAfter;         // from the close to the object turning inactive
};

inline constexpr PopupStyle exitPopup{"ExitScript", true, 0.5f, Grow::ThreeAxes, "ButtonSound", 0.5f, 0.2f};
inline constexpr PopupStyle dailyOffer{"DailyOffers", true, 0.5f, Grow::ThreeAxes, "ButtonSound", 0.5f, 0.2f};
inline constexpr PopupStyle helpAndRules{"HelpAndRulesScreen", true, 0.5f, Grow::ThreeAxes, "ButtonSound", 0.5f, 0.4f};
inline constexpr PopupStyle noInternet{"InGamePopup", true, 0.4f, Grow::ThreeAxes, "ButtonSound", 0.4f, 0.001f};
inline constexpr PopupStyle levelUp{"LevelUpScript", true, 0.5f, Grow::ThreeAxes, "ButtonSound", 0.5f, 1.0f};
inline constexpr PopupStyle missions{"MissionsScreen", false, 0.5f, Grow::ThreeAxes, "ButtonSound", 0.5f, 0.4f};
inline constexpr PopupStyle profile{"PlayerProfile", false, 0.5f, Grow::ThreeAxes, "ButtonSound", 0.5f, 0.4f};
inline constexpr PopupStyle update{"PopupScript", true, 0.3f, Grow::WholeVector, "", 0.3f, 0.3f};
inline constexpr PopupStyle settings{"SettingsScript", false, 0.5f, Grow::ThreeAxes, "ButtonSound", 0.5f, 0.4f};
inline constexpr PopupStyle shop{"ShopScript", true, 0.3f, Grow::WholeVector, "ButtonSound", 0.3f, 0.3f};
inline constexpr PopupStyle social{"SocialScript", true, 0.5f, Grow::ThreeAxes, "ButtonSound", 0.5f, 0.4f};
// Opened from the profile, over it; it behaves as the profile does.
inline constexpr PopupStyle history{"HistoryScreen", true, 0.5f, Grow::ThreeAxes, "ButtonSound", 0.5f, 0.4f};

inline constexpr std::array<const PopupStyle*, 12> all{&exitPopup, &dailyOffer, &helpAndRules, &noInternet,
                                                       &levelUp,   &missions,   &profile,      &update,
                                                       &settings,  &shop,       &social,       &history};

// A message that is shown, slides up and is hidden again.
struct AlertStyle {
    float targetY;
    float slideSeconds;
    float hiddenAfter;
};

inline constexpr AlertStyle adsSwitchedOff{500.0f, 1.0f, 1.0f};   // the daily offer's
inline constexpr AlertStyle notSignedIn{300.0f, 1.5f, 1.5f};      // the home screen's leaderboard

}  // namespace cardova::popups
