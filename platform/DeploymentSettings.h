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
// the remote settings. Built-in defaults; a JSON file may replace any of them.
struct DeploymentSettings {
    std::string storeLink = "market://details?id=com.cardova.blackjack";
    std::string storeWebLink = "https://play.google.com/store/apps/details?id=com.cardova.blackjack";
    std::string feedbackAddress = "feedback@cardova.example";
    std::string privacyPolicyUrl = "https://cardova.example/privacy";
    std::string termsUrl = "https://cardova.example/terms";
    std::string probeAddress = "https://clients3.google.com/generate_204";
    std::string leaderboardId = "cardova_coins";
    std::string remoteSettingsSource;  // a file or an http address; empty: defaults only

    // Reads a JSON object whose keys are the field names above; every key is
    // optional, an unknown key or a value that is not a string is an error.
    static DeploymentSettings load(const std::filesystem::path& file);
    static DeploymentSettings fromJson(const std::string& text, const std::string& source);
};

}  // namespace platform
