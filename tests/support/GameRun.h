#pragma once
// The real menu scene as a player has it: saved values put in the store
// before the start, the phone's clients as test fakes, a deck that can be
// stacked, presses by object name or through the window's input path, and a
// clock of 1/60 s frames that moves only when told. Destroying it ends the
// run; a new one on the same store file is a restart.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ads/FakeAdvertClient.h"
#include "platform/games/FakeGamesService.h"
#include "platform/remote/FakeRemoteConfig.h"
#include "platform/share/FakeShareChooser.h"
#include "platform/ui/Text.h"
#include "platform/web/ConnectivityProbe.h"
#include "table/GamePlayHUD.h"

namespace cardova::app {
class InputRouter;
}

namespace cardova::testing {

// The stacked deck: the next draw from the table's full draw pool takes the
// first undealt card of the front rank; an empty stack leaves it to the seed.
struct StackedDeck {
    std::deque<std::string> cards{};
    bool onlyStacked = false;  // every draw must come from the stack
    bool inPool = true;        // a stacked rank must still be in the pool
};

struct RunStart {
    std::map<std::string, int> saved{};              // keys in the store before the start
    std::map<std::string, std::string> savedText{};
    std::filesystem::path storeFile{};               // a saved game in a file; empty: kept in memory
    std::uint64_t seed = 5;                          // every random pick the stack leaves open
    std::optional<std::int64_t> utcTicks{};          // a clock that stands still; none: the system's
    // The remote settings as the fetch reports them. With no advert switch
    // none of these keys is there (what a failed fetch leaves), but "Version"
    // when `released` is given.
    std::optional<bool> adsOn{};                     // "EnableAd", the advert units and "Version"
    std::string released{};                          // "Version"; empty with the switch: `running` as given
    bool holdFetch = false;                          // the fetch stays open until the test ends it
    std::string running{};                           // the running version; empty: the build's
    bool online = true;                              // the connectivity probe
    bool signInSucceeds = true;                      // the games service
    StackedDeck* deck = nullptr;                     // a deck of the caller's that outlives the run; none: the run's own
};

// A scratch folder for a saved game that outlives one run, removed afterwards.
class SaveFolder {
public:
    SaveFolder();
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    std::filesystem::path store() const;

private:
    std::filesystem::path path_;
};

// A run on the saved game in the folder, its clock standing at noon on 1 May 2024.
RunStart onFile(const SaveFolder& save);

// The services as a phone would have them, for a test of the services.
inline RunStart phone(RunStart start = {}) {
    if (!start.adsOn) start.adsOn = true;
    return start;
}

class GameRun {
public:
    static constexpr float kFrame = 1.0f / 60;

    // Clients given in `services` are used as they are; the rest are test fakes.
    explicit GameRun(RunStart start = {}, platform::Services services = {});
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    void step(int frames = 1);
    void run(float seconds);

    // By name, or by a path "Screen/Panel/CloseButton" from a named object down its children.
    platform::GameObject& object(const std::string& path);
    platform::GameObject* find(const std::string& name) const;
    platform::GameObject& panel(const std::string& screen) { return object(screen + "/Panel"); }
    template <class T>
    T& get(const std::string& path) {
        T* t = object(path).get<T>();
        if (!t) throw std::runtime_error(path + " has no such component");
        return *t;
    }
    // Every component of the type in the scene, shown or not.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        const auto walk = [&out](const auto& self, const platform::GameObject& g) -> void {
            if (T* t = g.get<T>()) out.push_back(t);
            for (const auto& c : g.children()) self(self, *c);
        };
        for (const auto& root : engine_->scene().roots()) walk(walk, *root);
        return out;
    }
    bool shown(const std::string& path);  // active in the hierarchy

    // A button pressed by name as the game's own call: false when it cannot be pressed.
    bool press(const std::string& path);
    bool pressOn(const std::string& screen, const std::string& button) { return press(screen + "/Panel/" + button); }
    bool pressClose(const std::string& screen) { return pressOn(screen, "CloseButton"); }
    // A press through the window's input path, as the player makes it: it acts
    // in the next frame, which this runs. False when it pressed nothing.
    bool tap(const std::string& name);
    // A tap queued for the next frame, whatever it meets.
    void tapLater(const std::string& name);
    void key(SDL_Keycode key);
    // Shown as a player sees it: on screen and not covered.
    bool visible(const std::string& name) const;
    // Until the object is visible, then one frame more; false on time-out.
    bool waitFor(const std::string& name, float limit = 10);
    // Until the player may hit or stand; false if the hand ends first or on time-out.
    bool waitForTurn(float limit = 10);

    std::string text(const std::string& path);  // a label's text, or the caption of a button
    std::string dump() const;

    bool has(const std::string& key) const;
    int stored(const std::string& key) const;
    std::string storedText(const std::string& key) const;
    int soundCount(const std::string& clip) const;

    platform::Engine& engine() { return *engine_; }
    const platform::Scene& scene() const { return engine_->scene(); }
    GamePlayHUD* table() const;
    StackedDeck& deck() { return *deck_; }

    platform::FakeAdvertClient& ads();
    platform::FakeGamesService& games();
    platform::FakeRemoteConfig& remote();
    platform::FakeShareChooser& chooser();
    platform::FakeConnectivityProbe& probe();
    platform::LoggingLinkOpener& links();
    // How often a call starting with `prefix` reached the advertising client.
    int adCalls(const std::string& prefix);
    // Plays the shown video to its end (or closes it early), then one frame.
    void watchVideo(bool toTheEnd);

private:
    std::optional<int> pick(int lo, int hi);

    StackedDeck ownDeck_;
    StackedDeck* deck_ = &ownDeck_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<app::InputRouter> input_;
};

}  // namespace cardova::testing
