#pragma once
#include "platform/remote/RemoteConfig.h"

namespace platform {

// Test fake: holds the values a test sets. A fetch ends at the start of the
// next frame with `result`, unless `holdFetch` keeps it open until finish().
class FakeRemoteConfig final : public RemoteConfig {
public:
    void fetch() override;
    void finish();
    void set(const std::string& key, RemoteValue value) { values_[key] = std::move(value); }

    ConfigResponse result{ConfigOrigin::Remote, ConfigRequestStatus::Success};  // as if a document arrived
    bool holdFetch = false;
    int fetches = 0;

private:
    bool open_ = false;
};

}  // namespace platform
