#pragma once
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/GameObject.h"
#include "platform/InputQueue.h"
#include "platform/MainThread.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace platform {

class PreferenceStore;
class RandomSource;
class LinkOpener;

// Our small engine: owns the scene, runs the life-cycle calls, timed sequences
// and tweens, and holds the platform services. One per process (tests make one
// per test); game code reaches it through the static helpers.
class Engine {
public:
    explicit Engine(Services services = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& get();
    static bool exists();

    // One frame: posted callbacks, first runs, input, per-frame calls,
    // sequences, tweens, the destroys, the commit of the frame's saved
    // changes, then a pending scene change.
    void frame(float dt);

    void registerScene(const std::string& name, Scene::Builder builder);
    // Takes effect at the end of the frame, as a phone engine does.
    void loadScene(const std::string& name);
    // Builds a scene at once (start-up and tests); called from inside a frame,
    // it waits for the end of that frame like loadScene.
    void loadSceneNow(const std::string& name);
    // Builds a scene from a function without registering it (same timing as loadSceneNow).
    void buildScene(const std::string& name, const Scene::Builder& builder);
    Scene& scene() { return scene_; }
    bool building() const { return building_; }

    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (const auto& root : scene_.roots())
            if (T* t = root->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    FrameClock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return tweens_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    // The front end's presses and keys, delivered in the next frame after its first-run calls.
    InputQueue& input() { return input_; }
    PreferenceStore& prefs() { return *services_.prefs; }
    RandomSource& random() { return *services_.random; }
    LinkOpener& links() { return *services_.links; }
    const DateTimeSource& dateTime() const { return *services_.dateTime; }
    AudioDevice& audio() { return *services_.audio; }
    // Where this build points: store pages, feedback address, policy pages, probe, leaderboard.
    const DeploymentSettings& settings() const { return services_.settings; }
    const std::string& version() const { return services_.version; }
    // Every installed service (the clients of platform/Clients.h among them).
    Services& services() { return services_; }
    void replacePrefs(std::unique_ptr<PreferenceStore> prefs);
    void replaceRandom(std::unique_ptr<RandomSource> random);

    // Quitting: the loop reads the flag and stops.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The platform's focus notifications.
    void setFocus(bool focus);

    // Runs fn, logging instead of propagating what it throws.
    static void guard(const char* what, const std::function<void()>& fn);
    template <class F>
    static void guard(const char* what, F&& fn) {
        try {
            fn();
        } catch (...) {
            logFailure(what, std::current_exception());
        }
    }
    // Logs "<what> failed: <reason>" for a caught exception.
    static void logFailure(const char* what, const std::exception_ptr& error);

    // Life-cycle plumbing used by GameObject and Component.
    void activated(GameObject& obj);
    void deactivated(GameObject& obj);
    void componentEnabled(Component& c);
    void componentDisabled(Component& c);
    // A component was attached to an object that may already be running.
    void attached(Component& c);
    // Brings what the builder made (or moved under a scene object) to life.
    void goLive(GameObject& obj);
    bool inFrame() const { return inFrame_; }
    void markDestroy(GameObject& obj);
    void markDestroy(Component& c);

private:
    void awakeAndEnable(Component& c);
    // Hiding the object also stops the component's sequences; disabling the component alone does not.
    void disable(Component& c, bool objectHidden);
    void collectNotLive(GameObject& obj, std::vector<std::shared_ptr<GameObject>>& out);
    void runStarts();
    void runUpdates();
    void runDestroys();
    void destroyTree(GameObject& obj);
    void compactUpdates();
    void clearScene();
    template <class F>
    void forEachComponent(GameObject& obj, F&& f);

    Services services_;
    Scene scene_;
    FrameClock clock_;
    Scheduler scheduler_;
    TweenManager tweens_;
    MainThreadQueue mainThread_;
    InputQueue input_;
    std::map<std::string, Scene::Builder> sceneBuilders_;
    std::string pendingScene_;
    std::vector<Component*> updates_;  // enabled components, by slot
    bool updatesDirty_ = false;
    std::vector<Component*> starts_;
    std::vector<std::shared_ptr<GameObject>> destroyObjects_;
    std::vector<std::shared_ptr<Component>> destroyComponents_;
    // Swapped with the lists above while destroying, so a frame allocates nothing.
    std::vector<std::shared_ptr<GameObject>> destroyingObjects_;
    std::vector<std::shared_ptr<Component>> destroyingComponents_;
    // A scene built from inside a frame waits for its end.
    std::string pendingBuildName_;
    Scene::Builder pendingBuild_;
    bool quitRequested_ = false;
    bool building_ = false;
    bool inFrame_ = false;
    bool destroying_ = false;
};

}  // namespace platform
