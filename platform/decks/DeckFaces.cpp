/*
 * Draws a deck's cards on one worker thread and hands the finished pictures to callers that look
 * them up. find() and prepare() queue keys of element id, width and height in asked_; run() opens
 * the chosen deck, draws the queue from the front and stores the results in drawn_. The two sides
 * share their state under mutex_, which the worker releases while it opens or draws. serial_ tells
 * a result for the present deck from one for a deck since replaced. Decks handed to check() are
 * opened when the chosen one has no work.
 */
#include "platform/decks/DeckFaces.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/Log.h"

namespace platform {
namespace {

// A resize asks for new sizes; the drawings of older ones are let go.
constexpr std::size_t kSizesKept = 4;

double secondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", s);
    return buf;
}

}  // namespace

// worker_ is the last member declared, so the others are built before run() reads them; it has to
// stay last.
DeckFaces::DeckFaces(DeckOpener opener, std::vector<std::string> ids, DeckLimits limits)
    : opener_(std::move(opener)), ids_(std::move(ids)), limits_(limits), worker_([this] { run(); }) {}

DeckFaces::~DeckFaces() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep. The join then waits for an opening or drawing under way.
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void DeckFaces::hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void DeckFaces::resume() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    wake_.notify_all();
}

void DeckFaces::setOnChange(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    onChange_ = std::move(fn);
}

// Runs with mutex_ held, on the worker or on a thread whose call found the deck stuck. The
// callback must not call a method here that locks.
void DeckFaces::notify() {
    if (onChange_) onChange_();
}

void DeckFaces::use(std::optional<InstalledDeck> deck, bool deckBack) {
    std::lock_guard lock(mutex_);
    // Decks are compared by file. Choosing the same one again changes only the back and the
    // revision, so a deck that failed stays failed.
    const bool same = deck.has_value() == deck_.has_value() && (!deck || deck->file == deck_->file);
    deckBack_ = deckBack;
    revision_->fetch_add(1);
    if (same) return;
    deck_ = std::move(deck);
    // Makes the worker open the new deck and throw away what it is doing for the old one.
    ++serial_;
    failed_ = false;
    asked_.clear();
    kept_.clear();
    drawn_.clear();
    if (deck_ && prepared_.first > 0)
        for (const std::string& id : ids_) askLocked(Key{id, prepared_.first, prepared_.second}, false);
    wake_.notify_all();
}

bool DeckFaces::active() {
    std::lock_guard lock(mutex_);
    checkStuckLocked();
    return deck_ && !failed_;
}

// The first failure counts and later ones return at once, which keeps it to one log line. Waiters
// are woken because no drawing will come for them.
void DeckFaces::failLocked(const std::string& why) {
    if (failed_) return;
    failed_ = true;
    if (deck_) unfit_.insert(deck_->file.string());
    asked_.clear();
    drawn_.clear();
    revision_->fetch_add(1);
    Log::warning("cards: the deck \"", deck_ ? deck_->name : "", "\" (", deck_ ? deck_->file.string() : "",
                 ") cannot be drawn: ", why, "; the game's own cards are drawn instead");
    done_.notify_all();
    notify();
}

// The worker cannot time itself while inside the opener or a drawing, so callers do it. With the
// default limits, a lookup 2.1 s into a drawing fails the deck; the drawing runs on, and its
// result is dropped.
void DeckFaces::checkStuckLocked() {
    if (busy_ && !failed_ && secondsSince(busySince_) > busyLimit_)
        failLocked("it took longer than " + seconds(busyLimit_) + " s");
}

const SDL_Surface* DeckFaces::drawnLocked(const Key& key) const {
    auto it = drawn_.find(key);
    return it == drawn_.end() ? nullptr : it->second.get();
}

void DeckFaces::askLocked(const Key& key, bool first) {
    const Size size{std::get<1>(key), std::get<2>(key)};
    // Sizes age by when they were first asked for, not by last use. With four kept, a fifth drops
    // the oldest along with its drawings and its queued keys.
    if (std::find(kept_.begin(), kept_.end(), size) == kept_.end()) {
        kept_.push_back(size);
        if (kept_.size() > kSizesKept) {
            const Size old = kept_.front();
            kept_.erase(kept_.begin());
            for (auto it = drawn_.begin(); it != drawn_.end();)
                it = Size{std::get<1>(it->first), std::get<2>(it->first)} == old ? drawn_.erase(it) : std::next(it);
            asked_.erase(std::remove_if(asked_.begin(), asked_.end(),
                                        [&](const Key& k) { return Size{std::get<1>(k), std::get<2>(k)} == old; }),
                         asked_.end());
        }
    }
    if (drawn_.count(key)) return;
    auto at = std::find(asked_.begin(), asked_.end(), key);
    if (at != asked_.end()) {
        // A key already queued moves to the front for find(), and keeps its place for prepare().
        if (!first || at == asked_.begin()) return;
        asked_.erase(at);
    }
    if (first) asked_.push_front(key);
    else asked_.push_back(key);
    wake_.notify_all();
}

const SDL_Surface* DeckFaces::find(const std::string& id, int w, int h) {
    std::unique_lock lock(mutex_);
    checkStuckLocked();
    if (!deck_ || failed_ || w <= 0 || h <= 0) return nullptr;
    const Key key{id, w, h};
    if (const SDL_Surface* hit = drawnLocked(key)) return hit;
    askLocked(key, true);
    if (waitForDrawings_) {
        // A stuck worker signals nothing, so the wait wakes every 50 ms to test the time limit.
        while (!failed_ && deck_ && !drawnLocked(key)) {
            done_.wait_for(lock, std::chrono::milliseconds(50));
            checkStuckLocked();
        }
        return failed_ || !deck_ ? nullptr : drawnLocked(key);
    }
    // Meanwhile the same card at another size, scaled by the caller.
    for (auto it = drawn_.lower_bound(Key{id, INT_MIN, INT_MIN}); it != drawn_.end() && std::get<0>(it->first) == id;
         ++it)
        return it->second.get();
    return nullptr;
}

void DeckFaces::prepare(int w, int h) {
    if (w <= 0 || h <= 0) return;
    std::lock_guard lock(mutex_);
    // Kept even with no deck chosen, since use() queues this size for the next one.
    prepared_ = {w, h};
    if (!deck_ || failed_) return;
    for (const std::string& id : ids_) askLocked(Key{id, w, h}, false);
}

void DeckFaces::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    for (;;) {
        checkStuckLocked();
        // A deck just chosen may have nothing queued and still need opening, hence the serial
        // test. A held worker would make no progress, so that returns too.
        if (!deck_ || failed_ || held_ || (asked_.empty() && !busy_ && openedSerial_ == serial_)) return;
        done_.wait_for(lock, std::chrono::milliseconds(50));
    }
}

void DeckFaces::check(const std::vector<InstalledDeck>& decks) {
    {
        std::lock_guard lock(mutex_);
        for (const InstalledDeck& d : decks) {
            const std::string file = d.file.string();
            // The insert comes first, so a file is marked as seen even when it is already unfit,
            // and is queued at most once.
            if (checked_.insert(file).second && !unfit_.count(file)) toCheck_.push_back(d);
        }
    }
    wake_.notify_all();
}

bool DeckFaces::unfit(const InstalledDeck& deck) {
    std::lock_guard lock(mutex_);
    return unfit_.count(deck.file.string()) > 0;
}

void DeckFaces::waitUntilChecked() {
    // checking_ covers the deck that has left the queue but is still being opened.
    std::unique_lock lock(mutex_);
    while (!toCheck_.empty() || checking_) done_.wait_for(lock, std::chrono::milliseconds(50));
}

bool DeckFaces::chosenWorkLocked() const {
    return deck_ && !failed_ && (openedSerial_ != serial_ || !asked_.empty());
}

void DeckFaces::checkNextLocked(std::unique_lock<std::mutex>& lock) {
    const InstalledDeck deck = toCheck_.front();
    toCheck_.pop_front();
    const std::string file = deck.file.string();
    // The chosen deck, open already, has shown what it is.
    if (unfit_.count(file) || (deck_ && deck_->file == deck.file && openedSerial_ == serial_ && !failed_)) {
        done_.notify_all();
        return;
    }
    checking_ = true;
    lock.unlock();
    std::string error;
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(deck.file, ec);
    const auto start = std::chrono::steady_clock::now();
    // ec is tested before the size, because a failed file_size() returns the largest value and
    // would read as too big.
    if (ec) error = "its file cannot be read";
    else if (bytes > limits_.maxFileBytes) error = "its file has more than " + std::to_string(limits_.maxFileBytes) + " bytes";
    else if (!opener_(deck, ids_, error) && error.empty()) error = "it does not open";
    const double took = secondsSince(start);
    if (error.empty() && took > limits_.openSeconds) error = "it took " + seconds(took) + " s to open";
    lock.lock();
    checking_ = false;
    // If the deck was chosen and failed during the check, it is in unfit_ and logged already, so
    // no second line is written.
    if (!error.empty() && unfit_.insert(file).second)
        Log::warning("cards: the deck \"", deck.name, "\" (", file, ") is not offered: ", error);
    done_.notify_all();
}

void DeckFaces::run() {
    // Belongs to this thread alone, which is why it can be drawn from without the lock.
    std::unique_ptr<CardDeck> opened;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return quit_ || (!held_ && (chosenWorkLocked() || !toCheck_.empty())); });
        if (quit_) return;
        // The chosen deck's drawings come first; checks wait for a quiet moment.
        if (!chosenWorkLocked()) {
            checkNextLocked(lock);
            continue;
        }
        const std::uint64_t serial = serial_;
        // Each path below has to clear this again, or checkStuckLocked() would fail the deck for
        // work already over.
        busy_ = true;
        busySince_ = std::chrono::steady_clock::now();
        if (openedSerial_ != serial) {
            // A copy, since use() may replace deck_ while the lock is released.
            const InstalledDeck deck = *deck_;
            busyLimit_ = limits_.openSeconds;
            lock.unlock();
            opened.reset();
            std::string error;
            std::unique_ptr<CardDeck> d;
            std::error_code ec;
            const std::uintmax_t bytes = std::filesystem::file_size(deck.file, ec);
            if (ec) error = "its file cannot be read";
            else if (bytes > limits_.maxFileBytes)
                error = "its file has " + std::to_string(bytes) + " bytes, more than " +
                        std::to_string(limits_.maxFileBytes);
            else d = opener_(deck, ids_, error);
            if (!d && error.empty()) error = "it does not open";
            const double took = secondsSince(busySince_);
            lock.lock();
            busy_ = false;
            // The deck was replaced, or a caller failed it for taking too long, so this result is
            // dropped.
            if (serial != serial_ || failed_) continue;
            if (!d) failLocked(error);
            else if (took > limits_.openSeconds) failLocked("it took " + seconds(took) + " s to open");
            else {
                opened = std::move(d);
                openedSerial_ = serial;
            }
            done_.notify_all();
            continue;
        }
        // The key stays queued while it is drawn, so waitUntilIdle() sees work left and
        // askLocked() does not add it twice.
        const Key key = asked_.front();
        if (drawn_.count(key)) {
            asked_.pop_front();
            busy_ = false;
            done_.notify_all();
            continue;
        }
        busyLimit_ = limits_.drawSeconds;
        lock.unlock();
        std::string error;
        render::SurfacePtr picture = opened->draw(std::get<0>(key), std::get<1>(key), std::get<2>(key), error);
        const double took = secondsSince(busySince_);
        lock.lock();
        busy_ = false;
        if (serial != serial_ || failed_) continue;
        if (!picture || picture->w != std::get<1>(key) || picture->h != std::get<2>(key))
            failLocked("its card \"" + std::get<0>(key) + "\" does not draw" + (error.empty() ? "" : ": " + error));
        else if (took > limits_.drawSeconds)
            failLocked("its card \"" + std::get<0>(key) + "\" took " + seconds(took) + " s to draw");
        else {
            const Size size{std::get<1>(key), std::get<2>(key)};
            // Newer sizes may have pushed this one out during the drawing; storing it then would
            // leave a picture that no later eviction removes.
            if (std::find(kept_.begin(), kept_.end(), size) != kept_.end()) drawn_[key] = std::move(picture);
            // Searched for again, as find() may have put other keys in front meanwhile.
            auto at = std::find(asked_.begin(), asked_.end(), key);
            if (at != asked_.end()) asked_.erase(at);
            revision_->fetch_add(1);
            done_.notify_all();
            notify();
        }
    }
}

}  // namespace platform
