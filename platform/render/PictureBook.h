#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/render/SdlHandles.h"

namespace platform::render {

// The pictures images name by id. Each is painted on demand at the pixel size
// it is shown at, so it stays crisp in any window. A family paints every id
// that starts with its prefix (a badge with any caption, say).
class PictureBook {
public:
    // Paints the picture `id` at w x h pixels; null if it cannot.
    using Painter = std::function<SurfacePtr(const std::string& id, int w, int h)>;

    // Moves on whenever what a painter paints may have changed (a deck drawn on a worker).
    using Revision = std::shared_ptr<const std::atomic<std::uint64_t>>;

    void add(const std::string& id, Painter painter, Revision revision = nullptr);
    void addFamily(const std::string& prefix, Painter painter, Revision revision = nullptr);
    bool knows(const std::string& id) const;
    // Null for an unknown id.
    SurfacePtr paint(const std::string& id, int w, int h) const;

    struct Painted {
        SurfacePtr surface;
        // For a picture that may change: its revision counter, and the count it was painted at.
        const std::atomic<std::uint64_t>* revision = nullptr;
        std::uint64_t paintedAt = 0;
    };
    Painted paintTracked(const std::string& id, int w, int h) const;

private:
    struct Entry {
        Painter painter;
        Revision revision;
    };
    const Entry* entryFor(const std::string& id) const;

    std::map<std::string, Entry> exact_;
    std::map<std::string, Entry> families_;
};

}  // namespace platform::render
