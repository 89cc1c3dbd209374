#pragma once
#include <cstdint>
#include <vector>

namespace cardova {

// A small open-addressing table from 64-bit keys to values, for the
// advisor's memoised recursion: one lookup per state, no node allocations.
// Key and value share a slot so that a lookup touches one cache line; the
// all-ones key marks a free slot and is never stored.
template <class V>
class FlatMemo {
public:
    static constexpr std::uint64_t kFree = ~std::uint64_t{0};

    explicit FlatMemo(std::size_t capacityPow2 = 1u << 12) { reset(capacityPow2); }

    const V* find(std::uint64_t key) const {
        for (std::size_t i = slot(key);; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.key == key) return &s.value;
            if (s.key == kFree) return nullptr;
        }
    }

    // Starts fetching the slot of a key that is about to be looked up.
    void prefetch(std::uint64_t key) const { __builtin_prefetch(&slots_[slot(key)]); }

    void put(std::uint64_t key, const V& value) {
        if ((size_ + 1) * 4 > slots_.size() * 3) grow();
        insert(key, value);
    }

    std::size_t size() const { return size_; }

private:
    struct Slot {
        std::uint64_t key = kFree;
        V value{};
    };

    void reset(std::size_t capacity) {
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
        size_ = 0;
    }

    std::size_t slot(std::uint64_t key) const {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return static_cast<std::size_t>(key) & mask_;
    }

    void insert(std::uint64_t key, const V& value) {
        for (std::size_t i = slot(key);; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.key == kFree) {
                s.key = key;
                s.value = value;
                ++size_;
                return;
            }
            if (s.key == key) {
                s.value = value;
                return;
            }
        }
    }

    void grow() {
        std::vector<Slot> old = std::move(slots_);
        reset(old.size() * 2);
        for (const Slot& s : old)
            if (s.key != kFree) insert(s.key, s.value);
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

}  // namespace cardova
