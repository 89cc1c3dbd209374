#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace platform {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::map<std::string, PcmClip> clips) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning("sound: no audio device (", SDL_GetError(), "); playing silently");
        return nullptr;
    }
    // Exactly our format, so the synthesized samples play as they are.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::warning("sound: cannot open the audio output (", Mix_GetError(), "); playing silently");
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    device->open_ = true;
    device->clips_ = std::move(clips);
    Mix_AllocateChannels(kChannels);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    playables_.clear();
    Mix_CloseAudio();
}

SdlAudioDevice::Playable* SdlAudioDevice::playable(const std::string& clip, float pitch) {
    int percent = std::clamp(static_cast<int>(std::lround(pitch * 100)), 25, 400);
    auto key = std::make_pair(clip, percent);
    if (auto it = playables_.find(key); it != playables_.end()) return it->second.get();
    auto src = clips_.find(clip);
    if (src == clips_.end()) {
        if (std::find(reported_.begin(), reported_.end(), clip) == reported_.end()) {
            reported_.push_back(clip);
            Log::warning("sound: no clip named ", clip);
        }
        return nullptr;
    }
    auto p = std::make_unique<Playable>();
    const auto& in = src->second.samples;
    if (percent == 100) {
        p->samples = in;
    } else {
        // Higher pitch: read through the clip faster (linear between frames).
        const double step = percent / 100.0;
        const std::size_t frames = in.size() / 2;
        const auto outFrames = static_cast<std::size_t>(frames / step);
        p->samples.resize(outFrames * 2);
        for (std::size_t i = 0; i < outFrames; ++i) {
            double at = i * step;
            auto f = static_cast<std::size_t>(at);
            double t = at - f;
            std::size_t g = std::min(f + 1, frames - 1);
            for (int c = 0; c < 2; ++c)
                p->samples[i * 2 + c] = static_cast<std::int16_t>(in[f * 2 + c] * (1 - t) + in[g * 2 + c] * t);
        }
    }
    if (p->samples.empty()) return nullptr;
    p->chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p->samples.data()),
                                     static_cast<Uint32>(p->samples.size() * sizeof(std::int16_t))));
    if (!p->chunk) return nullptr;
    Playable* out = p.get();
    playables_.emplace(key, std::move(p));
    return out;
}

bool SdlAudioDevice::start(VoiceId id, Playable& p, float volume, bool loop) {
    int channel = Mix_PlayChannel(-1, p.chunk.get(), loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return false;  // every channel busy: this one is dropped
    Mix_Volume(channel, std::clamp(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME));
    owner_[channel] = id;
    return true;
}

VoiceId SdlAudioDevice::play(const std::string& clip, float volume, float pitch, bool loop) {
    if (loop && !clips_.count(clip) &&
        std::find(expected_.begin(), expected_.end(), clip) != expected_.end()) {
        VoiceId id = next_++;
        waiting_.push_back({id, clip, volume, pitch});
        return id;
    }
    Playable* p = playable(clip, pitch);
    if (!p) return 0;
    VoiceId id = next_++;
    return start(id, *p, volume, loop) ? id : 0;
}

void SdlAudioDevice::expectClip(const std::string& clip) {
    if (!clips_.count(clip) && std::find(expected_.begin(), expected_.end(), clip) == expected_.end())
        expected_.push_back(clip);
}

void SdlAudioDevice::addClip(const std::string& clip, PcmClip samples) {
    expected_.erase(std::remove(expected_.begin(), expected_.end(), clip), expected_.end());
    if (samples.samples.empty()) return;
    clips_[clip] = std::move(samples);
    std::vector<Waiting> ready;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->clip == clip) {
            ready.push_back(*it);
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Waiting& w : ready)
        if (Playable* p = playable(w.clip, w.pitch)) start(w.id, *p, w.volume, true);
}

int SdlAudioDevice::channelOf(VoiceId voice) const {
    if (!voice) return -1;
    for (int c = 0; c < kChannels; ++c)
        if (owner_[c] == voice) return c;
    return -1;
}

void SdlAudioDevice::stop(VoiceId voice) {
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [voice](const Waiting& w) { return w.id == voice; }),
                   waiting_.end());
    int c = channelOf(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);
    owner_[c] = 0;
}

bool SdlAudioDevice::isPlaying(VoiceId voice) const {
    for (const Waiting& w : waiting_)
        if (w.id == voice) return true;  // a loop that starts once its clip is made
    int c = channelOf(voice);
    return c >= 0 && Mix_Playing(c) != 0;
}

void SdlAudioDevice::setVolume(VoiceId voice, float volume) {
    for (Waiting& w : waiting_)
        if (w.id == voice) w.volume = volume;
    int c = channelOf(voice);
    if (c >= 0) Mix_Volume(c, std::clamp(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME));
}

}  // namespace platform
