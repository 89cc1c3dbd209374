#include "platform/remote/RemoteSettingsClient.h"

#include "platform/Clients.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/web/PercentEncode.h"

namespace platform {
namespace {
constexpr std::size_t kMaxDocument = 64 * 1024;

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
    if (p.is_relative() && !baseDir_.empty()) p = baseDir_ / p;
    return fileUrl(p.string());
}

void RemoteSettingsClient::loadLastGood() {
    if (lastGoodLoaded_) return;
    lastGoodLoaded_ = true;
    if (!PlayerPrefs::HasKey(kStoreKey)) return;
    std::string error;
    if (auto kept = parseRemoteValues(PlayerPrefs::GetString(kStoreKey), schema_, error, kMaxDocument)) {
        values_ = std::move(*kept);
        haveLastGood_ = true;
    } else {
        Log::error("remote settings: the kept copy cannot be used (", error, "); the defaults apply");
    }
}

void RemoteSettingsClient::end(ConfigRequestStatus status, ConfigOrigin origin) {
    ConfigResponse response{origin, status};
    fetchCompleted.raise(response);
}

void RemoteSettingsClient::fetch() {
    loadLastGood();
    ConfigOrigin kept = haveLastGood_ ? ConfigOrigin::Cached : ConfigOrigin::Default;
    std::string url = address();
    if (url.empty()) {
        Engine::get().mainThread().post([this, kept, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) end(ConfigRequestStatus::None, kept);
        });
        return;
    }
    auto request = web().get(url, WebLimits{timeout_, kMaxDocument});
    request->onDone([this, kept, source = source_, alive = std::weak_ptr<bool>(alive_)](const WebRequest& r) {
        if (alive.expired()) return;
        std::string error = r.error();
        if (error.empty()) {
            if (auto fresh = parseRemoteValues(r.body(), schema_, error, kMaxDocument)) {
                values_ = std::move(*fresh);
                haveLastGood_ = true;
                PlayerPrefs::SetString(kStoreKey, remoteValuesToJson(values_));
                end(ConfigRequestStatus::Success, ConfigOrigin::Remote);
                return;
            }
        }
        Log::error("remote settings from ", source, ": ", error, "; ",
                   kept == ConfigOrigin::Cached ? "the last good values" : "the defaults", " apply");
        end(ConfigRequestStatus::Failed, kept);
    });
}

}  // namespace platform
