/*
 * Drives the scene's objects and components through Awake, OnEnable, Start, Update, OnDisable and
 * OnDestroy. frame fixes the order; work that must not happen under a running callback waits in
 * lists or pending fields for its place in the frame. The update and start lists hold raw
 * pointers, so destroying a component nulls its entries before it is freed. Life-cycle callbacks
 * run guarded: one that throws is logged and the rest go on.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace platform {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(Services services) : services_(std::move(services)) {
    if (g_engine) throw std::logic_error("only one engine may run at a time");
    // The accessors dereference these five services without a check, so an empty one gets a
    // default here.
    if (!services_.prefs) services_.prefs = std::make_unique<MemoryPreferenceStore>();
    if (!services_.random) services_.random = std::make_unique<StdRandom>();
    if (!services_.links) services_.links = std::make_unique<LoggingLinkOpener>();
    if (!services_.audio) services_.audio = std::make_unique<SilentAudioDevice>();
    if (!services_.dateTime) services_.dateTime = std::make_unique<SystemDateTime>();
    Input::reset();
    updates_.reserve(512);
    starts_.reserve(512);
    destroyObjects_.reserve(128);
    destroyComponents_.reserve(32);
    destroyingObjects_.reserve(128);
    destroyingComponents_.reserve(32);
    g_engine = this;
    detail::setMainThreadTarget(&mainThread_);
}

// The scene is cleared while g_engine is still set, so an OnDestroy can still reach the engine
// through get().
Engine::~Engine() {
    detail::setMainThreadTarget(nullptr);
    clearScene();
    g_engine = nullptr;
}

Engine& Engine::get() {
    if (!g_engine) throw std::logic_error("no engine is running");
    return *g_engine;
}

bool Engine::exists() { return g_engine != nullptr; }

// Overload for a ready std::function, such as an input event; a lambda picks the template in the
// header.
void Engine::guard(const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        logFailure(what, std::current_exception());
    }
}

// Rethrowing is the way to learn the type of a stored exception; error must not be null.
void Engine::logFailure(const char* what, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        Log::error(what, " failed: ", ex.what());
    } catch (...) {
        Log::error(what, " failed with an unknown error");
    }
}

void Engine::replacePrefs(std::unique_ptr<PreferenceStore> prefs) { services_.prefs = std::move(prefs); }
void Engine::replaceRandom(std::unique_ptr<RandomSource> random) { services_.random = std::move(random); }

void Engine::frame(float dt) {
    if (inFrame_) {
        Log::error("a frame cannot run inside a frame");
        return;
    }
    inFrame_ = true;
    clock_.advance(dt);
    mainThread_.drain();
    runStarts();
    input_.deliver([this](const std::function<void()>& event) {
        runStarts();  // whatever the event before showed runs once before this one
        guard("input", event);
    });
    runUpdates();
    scheduler_.tick(clock_.now(), clock_.frame());
    tweens_.advance(dt);
    runDestroys();
    compactUpdates();
    services_.prefs->commit();  // the frame's saved changes, together
    // Must be false before the scene change below, or buildScene would postpone the build again. A
    // pending build wins over a scene name pending in the same frame. Both are cleared before
    // building, so a change requested by the new scene is kept for the end of the next frame.
    inFrame_ = false;
    if (pendingBuild_) {
        Scene::Builder builder = std::move(pendingBuild_);
        pendingBuild_ = nullptr;
        pendingScene_.clear();
        buildScene(pendingBuildName_, builder);
    } else if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(name);
    }
}

void Engine::registerScene(const std::string& name, Scene::Builder builder) {
    sceneBuilders_[name] = std::move(builder);
}

void Engine::loadScene(const std::string& name) {
    if (!sceneBuilders_.count(name)) {
        Log::error("no scene named ", name);
        return;
    }
    // A later call before the change replaces the earlier name.
    pendingScene_ = name;
}

void Engine::loadSceneNow(const std::string& name) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) {
        Log::error("no scene named ", name);
        return;
    }
    // Copied, because the builder may register the same name again and so replace the function
    // while it runs.
    Scene::Builder builder = it->second;
    buildScene(name, builder);
}

void Engine::buildScene(const std::string& name, const Scene::Builder& builder) {
    if (inFrame_ || building_ || destroying_) {
        // Tearing the scene down under a running callback would free its caller.
        pendingBuildName_ = name;
        pendingBuild_ = builder;
        return;
    }
    // Everything not marked to survive goes; the survivors stay live.
    std::vector<std::shared_ptr<GameObject>> leaving;
    // Collected first, since destroying changes the root list.
    for (const auto& root : scene_.roots_)
        if (!root->persistent()) leaving.push_back(root);
    for (auto& obj : leaving) {
        markDestroy(*obj);
    }
    runDestroys();
    scene_.name_ = name;
    // Build with the new objects not yet live, so no component runs before all references are set.
    building_ = true;
    // A builder that throws is logged, and the objects it had made by then still go live below.
    guard("building a scene", [&] { builder(scene_); });
    building_ = false;
    std::vector<std::shared_ptr<GameObject>> fresh;
    for (const auto& root : scene_.roots_) collectNotLive(*root, fresh);
    // Two passes: all new trees are live before the first Awake runs. The second pass checks again
    // because an earlier object's Awake may have destroyed or hidden a later one.
    for (const auto& obj : fresh) obj->setLiveRecursive(true);
    for (const auto& obj : fresh)
        if (obj->live_ && !obj->destroyed_ && obj->activeInHierarchy()) activated(*obj);
}

// Finds the topmost objects that are not live, looking below live survivors too. If a surviving
// root got a new child B that has a child C, only B is listed, as going live covers its subtree.
void Engine::collectNotLive(GameObject& obj, std::vector<std::shared_ptr<GameObject>>& out) {
    if (!obj.live_) {
        out.push_back(obj.shared_from_this());
        return;
    }
    for (const auto& child : obj.children_) collectNotLive(*child, out);
}

void Engine::goLive(GameObject& obj) {
    if (building_ || obj.destroyed_) return;
    obj.setLiveRecursive(true);
    if (obj.activeInHierarchy()) activated(obj);
}

template <class F>
void Engine::forEachComponent(GameObject& obj, F&& f) {
    // Goes by index and rereads the size because f may attach components; keep holds the current
    // one alive if f removes it.
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        auto keep = obj.components_[i];
        f(*keep);
    }
}

// Awake runs once in a component's life, even on a disabled component, as long as its object is
// active. The second check is needed because Awake may disable, hide or destroy its own component.
void Engine::awakeAndEnable(Component& c) {
    if (c.destroyed_ || !c.owner_ || !c.owner_->activeInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        guard("Awake", [&] { c.Awake(); });
    }
    if (c.enabled_ && !c.enableDelivered_ && c.owner_->activeInHierarchy() && !c.destroyed_) {
        componentEnabled(c);
    }
}

void Engine::componentEnabled(Component& c) {
    if (c.enableDelivered_ || !c.awoken_) return;
    c.enableDelivered_ = true;
    // The slot is the component's index in updates_, which lets disable clear the entry without a
    // search.
    c.updateSlot_ = static_cast<int>(updates_.size());
    updates_.push_back(&c);
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        starts_.push_back(&c);
    }
    guard("OnEnable", [&] { c.OnEnable(); });
}

void Engine::componentDisabled(Component& c) { disable(c, false); }

void Engine::attached(Component& c) {
    if (!c.owner_ || !c.owner_->live_ || !c.owner_->activeInHierarchy()) return;
    auto keep = c.shared_from_this();
    awakeAndEnable(c);
}

void Engine::disable(Component& c, bool objectHidden) {
    // Comes before the early return, so a component that was already disabled also loses its
    // sequences when its object is hidden.
    if (objectHidden) scheduler_.stopSequences(c);
    if (!c.enableDelivered_) return;
    c.enableDelivered_ = false;
    if (c.updateSlot_ >= 0) {
        // Nulled, not erased: runUpdates and setFocus may be walking the list by index, and
        // erasing would shift the other slots.
        updates_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
        c.updateSlot_ = -1;
        updatesDirty_ = true;
    }
    guard("OnDisable", [&] { c.OnDisable(); });
}

void Engine::activated(GameObject& obj) {
    if (!obj.live_ || obj.destroyed_ || !obj.activeInHierarchy()) return;
    auto keep = obj.shared_from_this();
    // An object's own components come before its children's. Children switched off themselves are
    // skipped with their whole subtree.
    forEachComponent(obj, [&](Component& c) { awakeAndEnable(c); });
    for (std::size_t i = 0; i < obj.children_.size(); ++i) {
        auto child = obj.children_[i];
        if (child->activeSelf_) activated(*child);
    }
}

void Engine::deactivated(GameObject& obj) {
    auto keep = obj.shared_from_this();
    forEachComponent(obj, [&](Component& c) { disable(c, true); });
    for (std::size_t i = 0; i < obj.children_.size(); ++i) {
        auto child = obj.children_[i];
        deactivated(*child);
    }
}

void Engine::runStarts() {
    // The size is reread, so a Start queued by another Start runs in the same pass. A component
    // hidden before its turn leaves the queue unstarted and is queued again when next enabled.
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        Component* c = starts_[i];
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        auto keep = c->shared_from_this();
        guard("Start", [&] { c->Start(); });
    }
    starts_.clear();
}

void Engine::runUpdates() {
    // The count is fixed up front, so components enabled during an Update wait for a later frame.
    // One enabled by the last input event has not started yet and is skipped too.
    const std::size_t n = updates_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updates_[i];
        if (!c || !c->started_) continue;
        try {
            c->Update();
        } catch (...) {
            logFailure("Update", std::current_exception());
        }
    }
}

void Engine::compactUpdates() {
    if (!updatesDirty_) return;
    // Closes the gaps in order and renumbers: [A, null, B] becomes [A, B], and B's slot goes from
    // 2 to 1.
    updates_.erase(std::remove(updates_.begin(), updates_.end(), nullptr), updates_.end());
    for (std::size_t i = 0; i < updates_.size(); ++i) updates_[i]->updateSlot_ = static_cast<int>(i);
    updatesDirty_ = false;
}

void Engine::markDestroy(GameObject& obj) {
    if (obj.destroyPending_ || obj.destroyed_) return;
    obj.destroyPending_ = true;
    destroyObjects_.push_back(obj.shared_from_this());
}

void Engine::markDestroy(Component& c) {
    if (c.destroyed_) return;
    // There is no pending flag here, so a component may be listed twice; runDestroys skips it the
    // second time.
    destroyComponents_.push_back(c.shared_from_this());
}

void Engine::destroyTree(GameObject& obj) {
    // Children are destroyed before their parent's components. OnDestroy goes only to components
    // that had their Awake.
    for (std::size_t i = 0; i < obj.children_.size(); ++i) {
        auto child = obj.children_[i];
        destroyTree(*child);
    }
    forEachComponent(obj, [&](Component& c) {
        if (c.destroyed_) return;
        if (c.awoken_) guard("OnDestroy", [&] { c.OnDestroy(); });
        c.destroyed_ = true;
        scheduler_.stopAll(c);
        for (auto& s : starts_)
            if (s == &c) s = nullptr;
    });
    obj.destroyed_ = true;
    obj.live_ = false;
}

void Engine::runDestroys() {
    if (destroying_) return;  // the running pass picks up what an OnDestroy marks
    destroying_ = true;
    // OnDestroy may destroy more: go round until nothing is marked.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // After the swap, whatever an OnDestroy marks lands in the other lists and waits for the
        // next round, so the loops below are not disturbed.
        destroyingObjects_.swap(destroyObjects_);
        destroyingComponents_.swap(destroyComponents_);
        for (auto& c : destroyingComponents_) {
            if (c->destroyed_) continue;
            disable(*c, true);
            if (c->awoken_) guard("OnDestroy", [&] { c->OnDestroy(); });
            c->destroyed_ = true;
            scheduler_.stopAll(*c);
            for (auto& s : starts_)
                if (s == c.get()) s = nullptr;
            if (c->owner_) {
                auto& list = c->owner_->components_;
                list.erase(std::remove(list.begin(), list.end(), c), list.end());
            }
        }
        for (auto& obj : destroyingObjects_) {
            if (obj->destroyed_) continue;
            // The whole tree gets OnDisable first, while it is still intact, and only then the
            // OnDestroy calls.
            if (obj->activeInHierarchy() && obj->live_) deactivated(*obj);
            destroyTree(*obj);
            if (obj->parent_) {
                auto& siblings = obj->parent_->children_;
                siblings.erase(std::remove(siblings.begin(), siblings.end(), obj), siblings.end());
                obj->parent_ = nullptr;
            } else {
                scene_.takeRoot(*obj);
            }
        }
        // Releasing the last owners here frees the objects and their components.
        destroyingComponents_.clear();
        destroyingObjects_.clear();
    }
    destroying_ = false;
}

void Engine::clearScene() {
    // An OnDestroy may still make objects; a few rounds catch those.
    for (int round = 0; round < 8 && !scene_.roots_.empty(); ++round) {
        std::vector<std::shared_ptr<GameObject>> roots = scene_.roots_;
        for (const auto& root : roots) markDestroy(*root);
        runDestroys();
    }
    scene_.roots_.clear();
}

void Engine::setFocus(bool focus) {
    // Reaches enabled components, started or not. Outside a frame a handler may build a scene at
    // once, which frees objects; keep protects the component being called, and entries nulled
    // meanwhile are skipped.
    const std::size_t n = updates_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updates_[i];
        if (!c) continue;
        auto keep = c->shared_from_this();
        guard("OnApplicationFocus", [&] { c->OnApplicationFocus(focus); });
    }
}

}  // namespace platform
