/*
 * Keeps the process-wide list of waits by id, which a WaitHold joins when made with a reason and
 * leaves on release.
 */
#include "platform/WaitHold.h"

#include <utility>

namespace platform {

int GameWaits::add(std::string what) {
    const int id = next_++;
    held_.emplace(id, std::move(what));
    return id;
}

void GameWaits::remove(int id) { held_.erase(id); }

// Ids are handed out in rising order, so the map's first entry is the oldest wait.
std::string GameWaits::oldest() const { return held_.empty() ? std::string() : held_.begin()->second; }

GameWaits& gameWaits() {
    static GameWaits waits;
    return waits;
}

WaitHold::WaitHold(std::string what) : id_(gameWaits().add(std::move(what))) {}

// The source is left with -1, so its destructor removes nothing.
WaitHold::WaitHold(WaitHold&& other) noexcept : id_(std::exchange(other.id_, -1)) {}

WaitHold& WaitHold::operator=(WaitHold&& other) noexcept {
    if (this != &other) {
        release();
        id_ = std::exchange(other.id_, -1);
    }
    return *this;
}

void WaitHold::release() {
    if (id_ < 0) return;
    gameWaits().remove(id_);
    id_ = -1;
}

}  // namespace platform
