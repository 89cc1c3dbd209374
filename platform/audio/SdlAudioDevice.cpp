/*
 * Turns named clips of 16-bit stereo samples into voices on SDL_mixer channels. Clips are given
 * ready-made, made on a worker thread or added one by one; a worker's batch passes through a
 * shared inbox, and adopt() moves it into clips_. play() parks a loop whose clip is still to come
 * in waiting_, or goes to start(), which gets a chunk from playable() and notes the voice's
 * channel in owner_ for the later calls. Only the inbox is locked, so the device's methods belong
 * on one thread.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Log.h"
#include "platform/MainThread.h"

namespace platform {
namespace {

// A volume of 0.5 gives 64 of SDL_mixer's 128, and 1.5 is held at 128. The floor of 0 matters
// because Mix_Volume takes a negative number as a query and changes nothing.
int mixerVolume(float volume) {
    return std::clamp(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(Clips clips) {
    auto device = openOutput();
    if (device) device->clips_ = std::move(clips);
    return device;
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(ClipMaker make) {
    auto device = openOutput();
    if (!device || !make) return device;
    device->ready_ = false;
    auto inbox = std::make_shared<Inbox>();
    // The raw pointer is good until the destructor clears arrived. The worker and the queued
    // callback share ownership of the inbox, so that may outlive the device.
    inbox->arrived = [d = device.get()] { d->adopt(); };
    device->inbox_ = inbox;
    device->maker_ = std::thread([inbox, make = std::move(make)] {
        Clips clips;
        try {
            // After a throw the empty map is still handed over, so adopt() can turn ready_ true.
            clips = make();
        } catch (const std::exception& e) {
            Log::error("sound: the clips could not be made (", e.what(), "); playing silently");
        }
        {
            std::lock_guard lock(inbox->mutex);
            inbox->clips = std::move(clips);
        }
        // Wakes the loop so a waiting loop starts now; with no engine yet the next call picks them up.
        postToMainThread([inbox] {
            std::function<void()> arrived;
            {
                // Copied under the lock but called after its release: adopt() locks the same
                // mutex, which one thread cannot lock twice.
                std::lock_guard lock(inbox->mutex);
                arrived = inbox->arrived;
            }
            if (arrived) arrived();
        });
    });
    return device;
}

void SdlAudioDevice::adopt() {
    if (ready_ || !inbox_) return;
    {
        std::lock_guard lock(inbox_->mutex);
        if (!inbox_->clips) return;
        // merge() leaves names clips_ already has, so a clip from addClip() that came before the
        // batch wins over the worker's.
        clips_.merge(*inbox_->clips);
        inbox_->clips.reset();
    }
    ready_ = true;
    startWaiting();
}

bool SdlAudioDevice::clipsReady() {
    adopt();
    return ready_;
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::openOutput() {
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
    Mix_AllocateChannels(kChannels);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Waits for a clip maker still at work; destroying a joinable thread would end the program.
    if (maker_.joinable()) maker_.join();
    if (inbox_) {
        std::lock_guard lock(inbox_->mutex);
        inbox_->arrived = nullptr;  // a callback still queued finds no device
    }
    if (!open_) return;
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    playables_.clear();
    Mix_CloseAudio();
}

SdlAudioDevice::Playable* SdlAudioDevice::playable(const std::string& clip, float pitch) {
    // Whole percents limit the copies: pitches 1.196 and 1.204 share the one at 120.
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
    const std::vector<std::int16_t>* data = &in;  // clips_ is never shrunk, so the clip outlives its chunk
    if (percent != 100) {
        data = &p->samples;
        // Higher pitch: read through the clip faster (linear between frames).
        const double step = percent / 100.0;
        const std::size_t frames = in.size() / 2;
        const auto outFrames = static_cast<std::size_t>(frames / step);
        p->samples.resize(outFrames * 2);
        for (std::size_t i = 0; i < outFrames; ++i) {
            double at = i * step;
            auto f = static_cast<std::size_t>(at);
            double t = at - f;
            // The last frame has no successor and blends with itself. With no frames the loop does
            // not run, so frames - 1 cannot wrap.
            std::size_t g = std::min(f + 1, frames - 1);
            for (int c = 0; c < 2; ++c)
                p->samples[i * 2 + c] = static_cast<std::int16_t>(in[f * 2 + c] * (1 - t) + in[g * 2 + c] * t);
        }
    }
    if (data->empty()) return nullptr;
    // The chunk points at these samples without copying them, so they must stay in place while it
    // lives. Moving p below moves the pointer to the Playable, not the samples.
    p->chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(data->data())),
                                     static_cast<Uint32>(data->size() * sizeof(std::int16_t))));
    if (!p->chunk) return nullptr;
    Playable* out = p.get();
    playables_.emplace(key, std::move(p));
    return out;
}

VoiceId SdlAudioDevice::play(const std::string& clip, float volume, float pitch, bool loop) {
    adopt();
    if (!ready_ || isExpected(clip)) {
        if (!loop) return 0;  // a click from before the sounds exist is not worth keeping
        // start() later records this same id, so the caller's handle stays good across the wait.
        waiting_.push_back({next_++, clip, volume, pitch});
        return waiting_.back().id;
    }
    VoiceId id = next_++;
    return start(id, clip, volume, pitch, loop) >= 0 ? id : 0;
}

bool SdlAudioDevice::isExpected(const std::string& clip) const {
    return !clips_.count(clip) && std::find(expected_.begin(), expected_.end(), clip) != expected_.end();
}

void SdlAudioDevice::expectClip(const std::string& clip) {
    if (!clips_.count(clip) && std::find(expected_.begin(), expected_.end(), clip) == expected_.end())
        expected_.push_back(clip);
}

void SdlAudioDevice::addClip(const std::string& clip, PcmClip samples) {
    adopt();
    // Done even for empty samples, so that loops parked for this clip are no longer held back.
    std::erase(expected_, clip);
    if (!samples.samples.empty()) clips_[clip] = std::move(samples);
    if (ready_) startWaiting();  // otherwise adopt() starts them with the other clips
}

// A loop that cannot start here is dropped, and its id then reads as not playing.
void SdlAudioDevice::startWaiting() {
    std::vector<Waiting> still;
    for (const Waiting& w : std::exchange(waiting_, {})) {
        if (isExpected(w.clip))
            still.push_back(w);
        else
            start(w.id, w.clip, w.volume, w.pitch, true);
    }
    waiting_ = std::move(still);
}

int SdlAudioDevice::start(VoiceId id, const std::string& clip, float volume, float pitch, bool loop) {
    Playable* p = playable(clip, pitch);
    if (!p) return -1;
    int channel = Mix_PlayChannel(-1, p->chunk.get(), loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;  // every channel busy: this one is dropped
    Mix_Volume(channel, mixerVolume(volume));
    owner_[channel] = id;
    return channel;
}

int SdlAudioDevice::channelOf(VoiceId voice) const {
    // 0 marks a channel without a voice, so looking it up would match a free one.
    if (!voice) return -1;
    for (int c = 0; c < kChannels; ++c)
        if (owner_[c] == voice) return c;
    return -1;
}

void SdlAudioDevice::stop(VoiceId voice) {
    adopt();
    // Left in waiting_, a stopped loop would still start once its clip came.
    std::erase_if(waiting_, [&](const Waiting& w) { return w.id == voice; });
    int c = channelOf(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);
    owner_[c] = 0;
}

bool SdlAudioDevice::isPlaying(VoiceId voice) const {
    if (std::any_of(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.id == voice; })) return true;
    // A one-shot that runs out leaves its id in owner_, so the mixer is asked too.
    int c = channelOf(voice);
    return c >= 0 && Mix_Playing(c) != 0;
}

void SdlAudioDevice::setVolume(VoiceId voice, float volume) {
    for (Waiting& w : waiting_)
        if (w.id == voice) w.volume = volume;
    int c = channelOf(voice);
    if (c >= 0) Mix_Volume(c, mixerVolume(volume));
}

}  // namespace platform
