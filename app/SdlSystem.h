#pragma once
#include <string>

namespace cardova::app {

// SDL and its font and image libraries, started for the run and shut down
// last, after every window, texture, font and sound is gone.
class SdlSystem {
public:
    explicit SdlSystem(bool video);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    std::string error_;
    bool sdl_ = false, ttf_ = false, img_ = false;
};

}  // namespace cardova::app
