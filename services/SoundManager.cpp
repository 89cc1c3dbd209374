/*
 * Gives each configured sound its own audio source and plays or stops it by name. Awake has to run
 * first, since it creates the sources; an unknown name or a missing source makes Play and Stop do
 * nothing. The static calls find the service through live(), so callers need no reference to it
 * and get silence when there is none.
 */
#include "services/SoundManager.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"
#include "platform/prefs/PreferenceStore.h"
#include "player/GameGlobal.h"

namespace cardova {

platform::Ref<SoundManager> SoundManager::instance;

void SoundManager::Awake() {
    // A duplicate returns before it adds any sources or is kept across scenes.
    if (!platform::takeInstance(instance, *this)) return;
    gameObject().markDontDestroyOnLoad();
    for (Sound& s : sounds) {
        auto& source = gameObject().add<platform::AudioSource>();
        source.clip = s.clip;
        source.volume = s.volume;
        source.pitch = s.pitch;
        source.loop = s.loop;
        s.source = source.ref<platform::AudioSource>();
    }
    // A saved "SFX" 0 silences the click from the start, not only once the settings screen has run.
    namespace PP = platform::PlayerPrefs;
    // With no saved setting the click stays on; a saved value other than 1 turns it off.
    if (PP::HasKey(GameGlobal::SFX) && PP::GetInt(GameGlobal::SFX) != 1)
        for (Sound& s : sounds)
            if (s.clip == "ButtonSound")
                if (auto* src = s.source.get()) src->setEnabled(false);
}

void SoundManager::OnDestroy() {
    platform::dropInstance(instance, *this);
}

// If two sounds share a name, the first in the list wins. The pointer leads into the sounds
// vector, so it must not be kept across a change to that list.
Sound* SoundManager::find(const std::string& name) {
    for (Sound& s : sounds)
        if (s.name == name) return &s;
    return nullptr;
}

void SoundManager::Play(const std::string& name) {
    Sound* s = find(name);
    if (!s) return;
    if (auto* src = s->source.get()) src->Play();
}

void SoundManager::Stop(const std::string& name) {
    Sound* s = find(name);
    if (!s) return;
    if (auto* src = s->source.get()) src->Stop();
}

SoundManager* SoundManager::live() {
    if (SoundManager* s = instance.get()) return s;
    // Asked first so that Engine::get() is not called when there is no engine.
    if (!platform::Engine::exists()) return nullptr;
    return platform::Engine::get().findObjectOfType<SoundManager>();
}

void SoundManager::PlayNamed(const std::string& name) {
    if (SoundManager* s = live()) s->Play(name);
}

void SoundManager::StopNamed(const std::string& name) {
    if (SoundManager* s = live()) s->Stop(name);
}

}  // namespace cardova
