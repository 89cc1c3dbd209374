#pragma once
#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ads/FakeAdvertClient.h"
#include "platform/games/FakeGamesService.h"
#include "platform/remote/FakeRemoteConfig.h"
#include "platform/share/FakeShareChooser.h"
#include "platform/web/ConnectivityProbe.h"

namespace servicetest {

// What the phone's clients say when the menu scene starts.
struct Start {
    bool adsOn = true;             // the remote "EnableAd"
    bool online = true;            // the connectivity probe
    bool signInSucceeds = true;    // the games service
    bool holdFetch = false;        // the remote fetch stays open until the test ends it
    int coins = -1;                // the stored balance; -1: none (a fresh install)
};

// The real menu scene, built by the game's content, over the test fakes of
// every phone client (or those given in `services`); stepped at 1/60 s. The
// constructor runs the first frame.
class ServiceScene {
public:
    explicit ServiceScene(Start start = {}, platform::Services services = {});
    ~ServiceScene();
    ServiceScene(const ServiceScene&) = delete;
    ServiceScene& operator=(const ServiceScene&) = delete;

    void step(int frames = 1);
    void run(float seconds);

    platform::GameObject& object(const std::string& name);
    bool shown(const std::string& name);  // active in the hierarchy
    bool press(const std::string& name);  // a button by object name; false when it cannot be pressed
    std::string text(const std::string& name);  // a label's text, or the caption of a button

    int stored(const std::string& key);
    int soundCount(const std::string& clip);

    platform::Engine& engine() { return *engine_; }
    platform::FakeAdvertClient& ads();
    platform::FakeGamesService& games();
    platform::FakeRemoteConfig& remote();
    platform::FakeShareChooser& chooser();
    platform::FakeConnectivityProbe& probe();
    platform::LoggingLinkOpener& links();
    int adCalls(const std::string& prefix);

    // Loads every pending advert and plays the shown video to its end (or closes it early).
    void watchVideo(bool toTheEnd);

private:
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace servicetest
