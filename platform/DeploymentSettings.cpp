/*
 * Turns a JSON settings file into a DeploymentSettings value, or refuses the whole file with a
 * SettingsError. load reads a bounded amount of text and hands it to fromJson, which parses it and
 * writes each known key over its built-in default. The result stays a local object until every key
 * has been checked, so a caller does not get half-applied settings.
 */
#include "platform/DeploymentSettings.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

namespace {
// A settings file is a few hundred bytes; reading stops well before a device
// that never ends (/dev/zero) can fill the memory.
constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;
}  // namespace

// The folder check comes first because some platforms open a folder as a stream and fail only at
// the read, which would then surface as a JSON error.
DeploymentSettings DeploymentSettings::load(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw SettingsError(file.string() + ": is a folder, not a settings file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError(file.string() + ": cannot read the settings file");
    // One byte more than the limit is requested: 1,048,576 bytes are accepted, while a read that
    // fills all 1,048,577 proves the file too long.
    std::string text(kMaxSettingsBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file ends the read in a failed state, which is normal here; the unread rest of the
    // buffer must go, or its zero bytes would reach the parser.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxSettingsBytes) throw SettingsError(file.string() + ": too large for a settings file (over 1 MB)");
    return fromJson(text, file.string());
}

DeploymentSettings DeploymentSettings::fromJson(const std::string& text, const std::string& source) {
    // Every error of the JSON library becomes a settings error naming the key
    // it was reading (a number too big for a double fails while it is read).
    std::string key;
    // Depth 1 is the top-level object, so a nested key does not replace the noted name. Returning
    // true keeps what was parsed.
    auto noteKey = [&key](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (depth == 1 && event == nlohmann::json::parse_event_t::key) key = parsed.get<std::string>();
        return true;
    };
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text, noteKey);
    } catch (const nlohmann::json::parse_error& e) {
        throw SettingsError(source + ": not valid JSON (" + e.what() + ")");
    } catch (const nlohmann::json::exception& e) {
        throw SettingsError(source + ": " + (key.empty() ? std::string("a value") : "\"" + key + "\"") +
                            " cannot be read (" + e.what() + ")");
    }
    if (!doc.is_object()) throw SettingsError(source + ": the settings must be a JSON object");
    DeploymentSettings s;
    // The tables point into s, so a match writes its field in place and a key absent from the file
    // keeps its default.
    const std::map<std::string, std::string*> fields{{"storeLink", &s.storeLink},
                                                    {"storeWebLink", &s.storeWebLink},
                                                    {"feedbackAddress", &s.feedbackAddress},
                                                    {"privacyPolicyUrl", &s.privacyPolicyUrl},
                                                    {"termsUrl", &s.termsUrl},
                                                    {"probeAddress", &s.probeAddress},
                                                    {"leaderboardId", &s.leaderboardId},
                                                    {"remoteSettingsSource", &s.remoteSettingsSource},
                                                    {"playerName", &s.playerName}};
    const std::map<std::string, double*> numbers{{"advertLoadSeconds", &s.advertLoadSeconds},
                                                 {"rewardedVideoSeconds", &s.rewardedVideoSeconds}};
    const std::map<std::string, bool*> switches{{"advertsFail", &s.advertsFail}, {"signInFails", &s.signInFails}};
    for (const auto& [key, value] : doc.items()) {
        if (auto it = fields.find(key); it != fields.end()) {
            if (!value.is_string()) throw SettingsError(source + ": \"" + key + "\" must be a string");
            *it->second = value.get<std::string>();
        } else if (auto n = numbers.find(key); n != numbers.end()) {
            // is_number is tested first because get<double> throws the library's own error on a
            // string. Both ends are allowed: 600 passes, 600.5 does not.
            if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 600)
                throw SettingsError(source + ": \"" + key + "\" must be a number of seconds from 0 to 600");
            *n->second = value.get<double>();
        } else if (auto b = switches.find(key); b != switches.end()) {
            if (!value.is_boolean()) throw SettingsError(source + ": \"" + key + "\" must be true or false");
            *b->second = value.get<bool>();
        } else {
            throw SettingsError(source + ": unknown setting \"" + key + "\"");
        }
    }
    return s;
}

}  // namespace platform
