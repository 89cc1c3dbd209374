#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/SdlHandles.h"

namespace platform::render {

// Textures made from painted pictures and rendered text, kept while they are
// drawn; one not drawn for a while is let go (count-ups make a new text every frame).
class TextureCache {
public:
    struct Entry {
        TexturePtr texture;
        int w = 0, h = 0;
        bool opaque = false;
        std::uint64_t lastUsed = 0;
        // A picture that may change: repainted once the counter moves past paintedAt.
        const std::atomic<std::uint64_t>* revision = nullptr;
        std::uint64_t paintedAt = 0;
        bool kept = false;  // painted ahead: kept until cleared, drawn or not
        bool held = false;  // painted ahead of a screen: kept until first drawn (or let go)
        bool stale() const { return revision && revision->load(std::memory_order_relaxed) != paintedAt; }
    };

    explicit TextureCache(SDL_Renderer* renderer, std::uint64_t keepFrames = 120)
        : renderer_(renderer), keepFrames_(keepFrames) {}

    // The entry for key, or null; drawing it: it counts as used and is no longer held.
    const Entry* find(const std::string& key);
    // The entry for key, or null, without counting as a use.
    const Entry* peek(const std::string& key) const;
    // Uploads the surface (null keeps an empty entry, so a failure is not retried each frame).
    const Entry* put(const std::string& key, SurfacePtr surface, bool opaque = false,
                     const std::atomic<std::uint64_t>* revision = nullptr, std::uint64_t paintedAt = 0);
    // Marks the entry as kept whether drawn or not (until clear()).
    void keep(const std::string& key);
    // Keeps the entry until it is next drawn (find) or let go.
    void hold(const std::string& key);
    void letGo(const std::string& key);
    void endFrame();
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    SDL_Renderer* renderer_;
    std::uint64_t keepFrames_;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform::render
