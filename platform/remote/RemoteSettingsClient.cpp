/*
 * Fetches the settings document, keeps what it accepts in the preference store and falls back on
 * that copy when a fetch fails. Each fetch takes one of three ways out: no source, a usable
 * document, or a failure. All of them set values_ before end() raises the event, so a listener
 * that reads values from its handler sees the ones the response describes.
 */
#include "platform/remote/RemoteSettingsClient.h"

#include "platform/Clients.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/web/PercentEncode.h"

namespace platform {
namespace {
constexpr std::size_t kMaxDocument = 64 * 1024;

// Searching backwards from position 0 can match only at the very start, so a scheme further along
// a path does not count.
bool hasScheme(const std::string& s, const char* scheme) { return s.rfind(scheme, 0) == 0; }
}  // namespace

RemoteSettingsClient::RemoteSettingsClient(std::string source, RemoteSchema schema, std::filesystem::path baseDir,
                                           std::chrono::milliseconds timeout)
    : source_(std::move(source)), schema_(std::move(schema)), baseDir_(std::move(baseDir)), timeout_(timeout) {}

std::string RemoteSettingsClient::address() const {
    if (source_.empty()) return {};
    if (hasScheme(source_, "http://") || hasScheme(source_, "https://") || hasScheme(source_, "file://"))
        return source_;
    std::filesystem::path p(source_);
    // With base "/opt/game", "conf/a.json" becomes "/opt/game/conf/a.json"; without a base it
    // stays relative.
    if (p.is_relative() && !baseDir_.empty()) p = baseDir_ / p;
    return fileUrl(p.string());
}

RemoteValues RemoteSettingsClient::lastGood() const {
    if (!PlayerPrefs::HasKey(kStoreKey)) return {};
    std::string error;
    // The kept text is checked against the schema of this run, so a key whose type has changed
    // since it was stored is left out.
    if (auto kept = parseRemoteValues(PlayerPrefs::GetString(kStoreKey), schema_, error, kMaxDocument)) return *kept;
    Log::error("remote settings: the kept copy cannot be used (", error, "); the defaults apply");
    return {};
}

void RemoteSettingsClient::end(ConfigRequestStatus status, ConfigOrigin origin) {
    ConfigResponse response{origin, status};
    fetchCompleted.raise(response);
}

void RemoteSettingsClient::fetch() {
    std::string url = address();
    if (url.empty()) {
        // No source is configured: the shipped defaults, whatever an earlier
        // run with a source kept.
        values_.clear();
        // Posted rather than raised from inside fetch(), so the caller gets control back before
        // its handler runs.
        Engine::get().mainThread().post([this, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) end(ConfigRequestStatus::None, ConfigOrigin::Default);
        });
        return;
    }
    auto request = web().get(url, WebLimits{timeout_, kMaxDocument});
    request->onDone([this, source = source_, alive = std::weak_ptr<bool>(alive_)](const WebRequest& r) {
        // The captured pointer is weak and expires with the client; this test must come before any
        // use of a member.
        if (alive.expired()) return;
        std::string error = r.error();
        if (error.empty()) {
            std::vector<MistypedKey> mistyped;
            if (auto fresh = parseRemoteValues(r.body(), schema_, error, kMaxDocument, &mistyped)) {
                // A key of the wrong type keeps its own last good value; the others apply.
                const RemoteValues kept = mistyped.empty() ? RemoteValues{} : lastGood();
                for (const MistypedKey& bad : mistyped) {
                    auto it = kept.find(bad.key);
                    // If a Bool key arrives as "yes" and the kept copy has true, true goes into
                    // the fresh values. The store below then receives it too, so the good value
                    // survives further bad documents.
                    if (it != kept.end()) (*fresh)[bad.key] = it->second;
                    Log::error("remote settings from ", source, ": ", bad.why, "; ",
                               it != kept.end() ? "its last good value" : "its default", " applies");
                }
                values_ = std::move(*fresh);
                PlayerPrefs::SetString(kStoreKey, remoteValuesToJson(values_));
                end(ConfigRequestStatus::Success, ConfigOrigin::Remote);
                return;
            }
        }
        // Reached both when the request failed and when its body did not parse; error holds the
        // reason either way.
        values_ = lastGood();
        // A kept copy with no values counts as none, so the origin is reported as Default.
        const bool haveKept = !values_.empty();
        Log::error("remote settings from ", source, ": ", error, "; ", haveKept ? "the last good values" : "the defaults",
                   " apply");
        end(ConfigRequestStatus::Failed, haveKept ? ConfigOrigin::Cached : ConfigOrigin::Default);
    });
}

}  // namespace platform
