#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "content/Scenes.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/GameGlobal.h"

namespace cardova::menutest {

// A scratch folder for a saved game that outlives one run, removed afterwards.
class SaveFolder {
public:
    SaveFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("cardova-menu-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
    }
    ~SaveFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path store() const { return platform::storeFileIn(path_); }

private:
    std::filesystem::path path_;
};

// One run of the game's menu scene on a saved game in a folder: a fresh
// engine, the real scene, silent sound that remembers what played, a clock
// that moves only when told. Destroying it ends the run; a new one is a restart.
class MenuRun {
public:
    explicit MenuRun(const SaveFolder& save, std::int64_t utcTicks = platform::ticksOf({2024, 5, 1, 12, 0, 0})) {
        GameGlobal::resetStatics();
        platform::Services services;
        services.prefs = platform::SqlitePreferenceStore::open(save.store());
        services.random = std::make_unique<platform::StdRandom>(5);
        services.dateTime = std::make_unique<platform::FixedDateTime>(utcTicks, 0);
        engine_ = std::make_unique<platform::Engine>(std::move(services));
        content::registerScenes(*engine_);
        engine_->loadSceneNow("MenuScene");
        engine_->frame(kFrame);
    }

    static constexpr float kFrame = 1.0f / 60.0f;

    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) engine_->frame(kFrame);
    }
    // By name, or by a path "Screen/Panel/CloseButton" from a named object down its children.
    platform::GameObject& object(const std::string& path) {
        std::size_t slash = path.find('/');
        platform::GameObject* obj = engine_->scene().find(path.substr(0, slash));
        while (obj && slash != std::string::npos) {
            std::size_t next = path.find('/', slash + 1);
            obj = obj->findChild(path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
            slash = next;
        }
        if (!obj) throw std::runtime_error("no object " + path);
        return *obj;
    }
    template <class T>
    T& get(const std::string& name) {
        T* t = object(name).get<T>();
        if (!t) throw std::runtime_error(name + " has no such component");
        return *t;
    }
    // A press as the player makes it: false when the button cannot be pressed.
    bool press(const std::string& name) { return get<platform::Button>(name).press(); }
    std::string text(const std::string& name) { return get<platform::Text>(name).text; }
    int played(const std::string& clip) const {
        int n = 0;
        if (auto* silent = dynamic_cast<platform::SilentAudioDevice*>(&engine_->audio()))
            for (const auto& p : silent->played()) n += p.clip == clip ? 1 : 0;
        return n;
    }
    platform::Engine& engine() { return *engine_; }

private:
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace cardova::menutest
