#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioSource.h"

namespace cardova {

// One named sound as the designers set it up.
struct Sound {
    std::string name;
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    platform::Ref<platform::AudioSource> source;  // made by the service at start
};

// Plays the game's sounds by name. Callers use the live service:
//   SoundManager::PlayNamed("ButtonSound");
class SoundManager : public platform::Component {
public:
    std::vector<Sound> sounds;
    static platform::Ref<SoundManager> instance;

    void Awake() override;
    void OnDestroy() override;

    void Play(const std::string& name);
    void Stop(const std::string& name);

    // The live service (the instance, else a scene lookup), or nullptr.
    static SoundManager* live();
    // Play/Stop on the live service; nothing when there is none.
    static void PlayNamed(const std::string& name);
    static void StopNamed(const std::string& name);

private:
    Sound* find(const std::string& name);
};

}  // namespace cardova
