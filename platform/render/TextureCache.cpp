/*
 * Maps string keys to uploaded textures and ages them by a frame counter. find stamps an entry
 * with the current frame and ends its hold, put uploads or replaces one, and endFrame advances the
 * counter and sweeps out old entries that are neither kept nor held. A returned pointer is good
 * until the sweep or clear() erases its entry.
 */
#include "platform/render/TextureCache.h"

namespace platform::render {

const TextureCache::Entry* TextureCache::find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    it->second.held = false;
    return &it->second;
}

const TextureCache::Entry* TextureCache::peek(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

const TextureCache::Entry* TextureCache::put(const std::string& key, SurfacePtr surface, bool opaque,
                                             const std::atomic<std::uint64_t>* revision, std::uint64_t paintedAt) {
    Entry e;
    e.lastUsed = frame_;
    if (auto old = entries_.find(key); old != entries_.end()) {  // a repaint stays kept or held
        e.kept = old->second.kept;
        e.held = old->second.held;
    }
    e.revision = revision;
    e.paintedAt = paintedAt;
    if (surface) {
        e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (e.texture) {
            e.w = surface->w;
            e.h = surface->h;
            e.opaque = opaque;
            SDL_SetTextureBlendMode(e.texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
        }
    }
    // Replacing a key moves over the old entry in place, which destroys its texture; pointers to
    // the entry then see the new one.
    auto [it, inserted] = entries_.insert_or_assign(key, std::move(e));
    (void)inserted;
    return &it->second;
}

void TextureCache::keep(const std::string& key) {
    if (auto it = entries_.find(key); it != entries_.end()) it->second.kept = true;
}

void TextureCache::hold(const std::string& key) {
    if (auto it = entries_.find(key); it != entries_.end()) it->second.held = true;
}

void TextureCache::letGo(const std::string& key) {
    if (auto it = entries_.find(key); it != entries_.end()) it->second.held = false;
}

void TextureCache::endFrame() {
    ++frame_;
    // Sweeps on every 30th frame only. At frame 150 with keepFrames_ 120, an entry last used at 29
    // goes and one used at 30 stays.
    if (frame_ % 30 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();)
        if (!it->second.kept && !it->second.held && frame_ - it->second.lastUsed > keepFrames_) it = entries_.erase(it);
        else ++it;
}

}  // namespace platform::render
