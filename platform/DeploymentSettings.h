#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

// A settings file that cannot be used; the message names the file and the fault.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where this build of the game points: its store pages, the feedback mail,
// the policy pages, the connectivity probe, the leaderboard and the source of
// the remote settings, and how the local stand-ins for the phone's clients
// behave. Built-in defaults; a JSON file may replace any of them.
struct DeploymentSettings {
    std::string storeLink = "market://details?id=com.cardova.blackjack";
    std::string storeWebLink = "https://play.google.com/store/apps/details?id=com.cardova.blackjack";
    std::string feedbackAddress = "feedback@cardova.example";
    std::string privacyPolicyUrl = "https://cardova.example/privacy";
    std::string termsUrl = "https://cardova.example/terms";
    std::string probeAddress = "https://clients3.google.com/generate_204";
    std::string leaderboardId = "cardova_coins";
    // An http(s) or file address, or a path (a relative one from the program's
    // folder); empty: no fetch, the defaults or the last good values apply.
    std::string remoteSettingsSource = "remote-settings.json";

    // The local clients that stand in for the phone's.
    double advertLoadSeconds = 1.0;    // how long every advert load takes
    bool advertsFail = false;          // every advert load fails
    double rewardedVideoSeconds = 5.0; // the rewarded video's countdown
    bool signInFails = false;          // the games service refuses every sign-in
    std::string playerName;            // the games-service player; empty: the system user's name

    // Reads a JSON object whose keys are the field names above; every key is
    // optional, an unknown key or a value of the wrong type is an error.
    static DeploymentSettings load(const std::filesystem::path& file);
    static DeploymentSettings fromJson(const std::string& text, const std::string& source);
};

}  // namespace platform
