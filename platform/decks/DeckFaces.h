#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/decks/CardDeck.h"

namespace platform {

// How long a deck may take before it counts as broken, and how large its file may be.
struct DeckLimits {
    double openSeconds = 10;
    double drawSeconds = 2;
    std::uintmax_t maxFileBytes = 16u << 20;
};

// The chosen deck's card pictures, drawn on a worker thread at the sizes the
// screen asks for and kept for the frames to take. No frame waits for a
// drawing: until it is done, a lookup gives the same card at another size
// drawn earlier, or nothing (the caller draws its own card). A deck that
// fails (will not open, lacks a card, draws nothing or too slowly) is dropped
// with one line on the log, and lookups give nothing from then on.
class DeckFaces {
public:
    // `ids`: every element a deck must hold, the ones prepare() draws.
    DeckFaces(DeckOpener opener, std::vector<std::string> ids, DeckLimits limits = {});
    ~DeckFaces();
    DeckFaces(const DeckFaces&) = delete;
    DeckFaces& operator=(const DeckFaces&) = delete;

    // Main thread. Draws from `deck` from now on (none: nothing is drawn).
    void use(std::optional<InstalledDeck> deck, bool deckBack);
    bool deckBack() const { return deckBack_; }
    // A deck is chosen and has not failed.
    bool active();
    // The deck's drawing of `id` at w x h, or failing that at another size;
    // null when there is none yet (w x h is then asked for) or no deck to draw.
    const SDL_Surface* find(const std::string& id, int w, int h);
    // Asks for every card at w x h, ahead of the screen needing them (and
    // again for each deck chosen later).
    void prepare(int w, int h);
    // Headless runs: find() waits for the drawing (within the limits), so a
    // script gives the same pictures on any machine.
    void setWaitForDrawings(bool wait) { waitForDrawings_ = wait; }
    bool waitsForDrawings() const { return waitForDrawings_; }
    // Holds the worker until resume(): a window keeps its start-up to itself
    // and lets the deck open once the first frame is shown.
    void hold();
    void resume();
    // Blocks until the worker has nothing left to do (or the deck failed).
    void waitUntilIdle();
    // Main thread. Opens each of `decks` on the worker once, when it has no
    // drawing to do, to learn which cannot be drawn (one log line each).
    void check(const std::vector<InstalledDeck>& decks);
    // The deck was found unfit by check() or failed when chosen.
    bool unfit(const InstalledDeck& deck);
    // Blocks until every deck handed to check() is checked.
    void waitUntilChecked();
    // Moves on whenever a drawing arrives, the deck changes or fails.
    std::shared_ptr<const std::atomic<std::uint64_t>> revision() const { return revision_; }
    // Called on the worker after each drawing or failure (wakes a sleeping loop).
    void setOnChange(std::function<void()> fn);

private:
    using Key = std::tuple<std::string, int, int>;
    using Size = std::pair<int, int>;
    void run();
    // Under the lock: the deck counts as broken from now on.
    void failLocked(const std::string& why);
    // Under the lock: a drawing or opening running past its limit fails the deck.
    void checkStuckLocked();
    void notify();
    // Under the lock: queues one drawing (first in line with `first`).
    void askLocked(const Key& key, bool first);
    const SDL_Surface* drawnLocked(const Key& key) const;
    // Under the lock, unlocking meanwhile: opens the next deck waiting for a check.
    void checkNextLocked(std::unique_lock<std::mutex>& lock);
    // Under the lock: the chosen deck wants opening or drawing.
    bool chosenWorkLocked() const;

    DeckOpener opener_;
    const std::vector<std::string> ids_;
    const DeckLimits limits_;
    std::shared_ptr<std::atomic<std::uint64_t>> revision_ = std::make_shared<std::atomic<std::uint64_t>>(1);
    bool waitForDrawings_ = false;
    bool deckBack_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;   // the worker: work or quit
    std::condition_variable done_;   // waiters: a drawing arrived, a failure, idle
    std::function<void()> onChange_;
    std::optional<InstalledDeck> deck_;
    std::uint64_t serial_ = 0;       // moves on with every use()
    bool failed_ = false;
    bool quit_ = false;
    bool held_ = false;
    std::uint64_t openedSerial_ = 0; // the deck the worker has open
    Size prepared_{0, 0};
    std::deque<Key> asked_;
    std::vector<Size> kept_;         // the sizes whose drawings are kept, newest last
    std::map<Key, render::SurfacePtr> drawn_;
    std::deque<InstalledDeck> toCheck_;
    std::set<std::string> checked_, unfit_;  // by file
    bool busy_ = false;
    bool checking_ = false;
    double busyLimit_ = 0;
    std::chrono::steady_clock::time_point busySince_;
    std::thread worker_;
};

}  // namespace platform
