#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/remote/RemoteConfig.h"

namespace platform {

// The desktop remote settings: a JSON document read through the web client
// from an http, https or file address, or a plain path (a relative one is
// taken from `baseDir`, the program's folder). The last good document is kept
// in the preference store; it is read only when a fetch fails (all of it) or
// a key of the fetched document has the wrong type (that key's value). An
// empty source makes no fetch, reads no kept copy and reports at once.
class RemoteSettingsClient final : public RemoteConfig {
public:
    static constexpr const char* kStoreKey = "platform.remoteSettings.lastGood";

    RemoteSettingsClient(std::string source, RemoteSchema schema, std::filesystem::path baseDir = {},
                         std::chrono::milliseconds timeout = std::chrono::seconds(5));

    void fetch() override;
    // The address a fetch reads ("" for none).
    std::string address() const;

private:
    RemoteValues lastGood() const;
    void end(ConfigRequestStatus status, ConfigOrigin origin);

    std::string source_;
    RemoteSchema schema_;
    std::filesystem::path baseDir_;
    std::chrono::milliseconds timeout_;
    // A fetch that ends after its client is gone reaches nobody.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
