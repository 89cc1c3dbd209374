#include "platform/render/PictureBook.h"

namespace platform::render {

void PictureBook::add(const std::string& id, Painter painter) { exact_[id] = std::move(painter); }

void PictureBook::addFamily(const std::string& prefix, Painter painter) { families_[prefix] = std::move(painter); }

const PictureBook::Painter* PictureBook::painterFor(const std::string& id) const {
    if (auto it = exact_.find(id); it != exact_.end()) return &it->second;
    const Painter* best = nullptr;
    std::size_t bestLen = 0;
    for (const auto& [prefix, painter] : families_)
        if (id.size() > prefix.size() && id.compare(0, prefix.size(), prefix) == 0 && prefix.size() >= bestLen) {
            best = &painter;
            bestLen = prefix.size();
        }
    return best;
}

bool PictureBook::knows(const std::string& id) const { return painterFor(id) != nullptr; }

SurfacePtr PictureBook::paint(const std::string& id, int w, int h) const {
    const Painter* p = painterFor(id);
    if (!p || w <= 0 || h <= 0) return nullptr;
    return (*p)(id, w, h);
}

}  // namespace platform::render
