/*
 * Records which original part became which copy and which references were made meanwhile, then
 * turns those references to the copies.
 */
#include "platform/Ref.h"

#include <algorithm>

namespace platform::detail {

void RefRemap::map(std::shared_ptr<const void> from, std::shared_ptr<void> to) {
    pairs_.push_back({std::move(from), std::move(to)});
}

// One entry per address, however often the same reference is assigned.
void RefRemap::track(void* ref, Fix fix) {
    for (const auto& t : tracked_)
        if (t.ref == ref) return;
    tracked_.push_back({ref, fix});
}

// A reference calls this as it dies, so apply() does not write to a dead address.
void RefRemap::untrack(void* ref) {
    tracked_.erase(std::remove_if(tracked_.begin(), tracked_.end(), [ref](const Tracked& t) { return t.ref == ref; }),
                   tracked_.end());
}

void RefRemap::apply() {
    std::vector<Tracked> list = std::move(tracked_);
    tracked_.clear();
    for (const auto& t : list) t.fix(t.ref, *this);
}

std::shared_ptr<void> RefRemap::translate(const std::shared_ptr<const void>& target) const {
    for (const auto& p : pairs_) {
        // Compares ownership, not addresses: two pointers that share a control block match even
        // when they point at different bases.
        if (p.from.owner_before(target) || target.owner_before(p.from)) continue;
        // Same part: keep the offset of the target inside it (a component seen through a second base).
        auto offset = reinterpret_cast<std::uintptr_t>(target.get()) - reinterpret_cast<std::uintptr_t>(p.from.get());
        // A target 16 bytes into the source part becomes the address 16 bytes into its copy,
        // sharing ownership with p.to.
        return std::shared_ptr<void>(p.to, reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(p.to.get()) + offset));
    }
    return nullptr;
}

}  // namespace platform::detail
