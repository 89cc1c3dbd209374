#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/web/WebRequest.h"

namespace platform {

// Asks whether the internet can be reached: one plain read of the probe
// address. The returned request ends on the main loop, without an error text
// when the probe answered.
class ConnectivityProbe {
public:
    virtual ~ConnectivityProbe() = default;
    virtual std::shared_ptr<WebRequest> check() = 0;
    // The same, with the answer (true: connected) delivered on the main loop.
    void check(std::function<void(bool connected)> done);
};

// The desktop probe, over the engine's web client. An empty address turns the
// check off: it says so once on the log and every check reports connected.
// A failed check is said on the log with its cause, once until the cause
// changes or the probe is answered again.
class WebConnectivityProbe final : public ConnectivityProbe {
public:
    explicit WebConnectivityProbe(std::string address, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    using ConnectivityProbe::check;
    std::shared_ptr<WebRequest> check() override;

private:
    std::string address_;
    std::chrono::milliseconds timeout_;
    // Shared with the checks still under way, which may end after the probe.
    std::shared_ptr<std::string> lastCause_ = std::make_shared<std::string>();
};

// Test fake: answers every check at once (on the next frame) as set.
class FakeConnectivityProbe final : public ConnectivityProbe {
public:
    using ConnectivityProbe::check;
    std::shared_ptr<WebRequest> check() override;
    bool online = true;
    int checks = 0;
};

}  // namespace platform
