#pragma once
#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/DeploymentSettings.h"
#include "platform/Random.h"
#include "platform/audio/AudioDevice.h"
#include "platform/prefs/PreferenceStore.h"

namespace platform {

// What the engine is started with: the desktop program installs the real
// services, tests install fakes. Anything left empty gets a harmless default.
struct Services {
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<DateTimeSource> dateTime;
    DeploymentSettings settings;
    std::string version;  // the application's version string; empty: the build's own
};

}  // namespace platform
