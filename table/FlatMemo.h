#pragma once
#include <cstdint>
#include <vector>

namespace cardova {

// A small open-addressing table from 64-bit keys to values, for the
// advisor's memoised recursion: one lookup per state, no node allocations.
template <class V>
class FlatMemo {
public:
    explicit FlatMemo(std::size_t capacityPow2 = 1u << 12) { reset(capacityPow2); }

    const V* find(std::uint64_t key) const {
        for (std::size_t i = slot(key);; i = (i + 1) & mask_) {
            if (!used_[i]) return nullptr;
            if (keys_[i] == key) return &values_[i];
        }
    }

    void put(std::uint64_t key, const V& value) {
        if ((size_ + 1) * 2 > keys_.size()) grow();
        insert(key, value);
    }

    std::size_t size() const { return size_; }

private:
    void reset(std::size_t capacity) {
        keys_.assign(capacity, 0);
        values_.assign(capacity, V{});
        used_.assign(capacity, 0);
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
            if (!used_[i]) {
                used_[i] = 1;
                keys_[i] = key;
                values_[i] = value;
                ++size_;
                return;
            }
            if (keys_[i] == key) {
                values_[i] = value;
                return;
            }
        }
    }

    void grow() {
        std::vector<std::uint64_t> keys = std::move(keys_);
        std::vector<V> values = std::move(values_);
        std::vector<std::uint8_t> used = std::move(used_);
        reset(keys.size() * 2);
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (used[i]) insert(keys[i], values[i]);
    }

    std::vector<std::uint64_t> keys_;
    std::vector<V> values_;
    std::vector<std::uint8_t> used_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

}  // namespace cardova
