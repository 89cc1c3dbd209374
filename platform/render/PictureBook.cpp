/*
 * Keeps painters by id and finds the one to run for a picture: an exact id wins over families, and
 * among families the longest matching prefix does. The question whether an id is known and both
 * ways of painting share that one search, so their answers agree.
 */
#include "platform/render/PictureBook.h"

namespace platform::render {

void PictureBook::add(const std::string& id, Painter painter, Revision revision) {
    exact_[id] = {std::move(painter), std::move(revision)};
}

void PictureBook::addFamily(const std::string& prefix, Painter painter, Revision revision) {
    families_[prefix] = {std::move(painter), std::move(revision)};
}

const PictureBook::Entry* PictureBook::entryFor(const std::string& id) const {
    if (auto it = exact_.find(id); it != exact_.end()) return &it->second;
    const Entry* best = nullptr;
    std::size_t bestLen = 0;
    // The id must be longer than the prefix: with families "badge:" and "badge:red:",
    // "badge:red:7" goes to the second, while "badge:" alone matches neither.
    for (const auto& [prefix, entry] : families_)
        if (id.size() > prefix.size() && id.compare(0, prefix.size(), prefix) == 0 && prefix.size() >= bestLen) {
            best = &entry;
            bestLen = prefix.size();
        }
    return best;
}

bool PictureBook::knows(const std::string& id) const { return entryFor(id) != nullptr; }

SurfacePtr PictureBook::paint(const std::string& id, int w, int h) const { return paintTracked(id, w, h).surface; }

PictureBook::Painted PictureBook::paintTracked(const std::string& id, int w, int h) const {
    const Entry* e = entryFor(id);
    if (!e || w <= 0 || h <= 0) return {};
    Painted out;
    // Read before painting: a change while it paints is then seen next time.
    if (e->revision) {
        out.revision = e->revision.get();
        out.paintedAt = e->revision->load();
    }
    out.surface = e->painter(id, w, h);
    return out;
}

}  // namespace platform::render
