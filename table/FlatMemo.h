#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace cardova {

// A small open-addressing table from 64-bit keys to values, for the
// advisor's memoised recursion: one lookup per state, no node allocations.
// Key and value share a slot so that a lookup touches one cache line; the
// all-ones key marks a free slot and is never stored. A value too big for
// one line can ask for slots of whole lines (`kSlotAlign` 128: two), so that
// a lookup that reads only the start of the value touches one.
template <class V, std::size_t kSlotAlign = alignof(std::uint64_t)>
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
        if ((size_ + 1) * 4 > capacity_ * 3) grow();
        insert(key, value);
    }

    std::size_t size() const { return size_; }
    std::size_t bytes() const { return capacity_ * sizeof(Slot); }

    // Makes room for this many entries at once, for a search known to be large.
    void reserve(std::size_t entries) {
        std::size_t capacity = capacity_;
        while (entries * 4 > capacity * 3) capacity *= 2;
        if (capacity != capacity_) regrow(capacity);
    }

private:
    struct alignas(kSlotAlign) Slot {
        std::uint64_t key = kFree;
        V value{};
    };

    struct Free {
        void operator()(Slot* p) const { std::free(p); }
    };

    // A large table is looked up at random all over: on Linux it asks for
    // huge pages, so that a lookup does not also miss the address cache.
    void reset(std::size_t capacity) {
        constexpr std::size_t kHuge = std::size_t{2} << 20;
        std::size_t bytes = capacity * sizeof(Slot);
        const std::size_t align = bytes >= kHuge ? kHuge : std::max<std::size_t>(64, alignof(Slot));
        bytes = (bytes + align - 1) / align * align;
        Slot* p = static_cast<Slot*>(std::aligned_alloc(align, bytes));
        if (!p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        if (align == kHuge) madvise(p, bytes, MADV_HUGEPAGE);
#endif
        std::uninitialized_fill_n(p, capacity, Slot{});
        slots_.reset(p);
        capacity_ = capacity;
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

    void grow() { regrow(capacity_ * 2); }

    void regrow(std::size_t capacity) {
        std::unique_ptr<Slot[], Free> old = std::move(slots_);
        const std::size_t oldCapacity = capacity_;
        reset(capacity);
        for (std::size_t i = 0; i < oldCapacity; ++i)
            if (old[i].key != kFree) insert(old[i].key, old[i].value);
    }

    std::unique_ptr<Slot[], Free> slots_;
    std::size_t capacity_ = 0;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

}  // namespace cardova
