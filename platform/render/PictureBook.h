#pragma once
#include <functional>
#include <map>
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

    void add(const std::string& id, Painter painter);
    void addFamily(const std::string& prefix, Painter painter);
    bool knows(const std::string& id) const;
    // Null for an unknown id.
    SurfacePtr paint(const std::string& id, int w, int h) const;

private:
    const Painter* painterFor(const std::string& id) const;

    std::map<std::string, Painter> exact_;
    std::map<std::string, Painter> families_;
};

}  // namespace platform::render
