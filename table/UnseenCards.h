#pragma once
#include <array>
#include <cstdint>

#include "table/AceRule.h"
#include "table/CardEnums.h"

namespace cardova {

// The cards of a fresh 52-card deck that are not on view, counted by the
// count the table gives them (2 to 11; the ten, jack, queen and king all
// count 10). A deck this small packs into one 25-bit code.
class UnseenCards {
public:
    static constexpr int kKinds = 10;  // counts 2..11

    // A full deck.
    UnseenCards();

    // Takes one card of this rank out; false when none is left to take.
    bool remove(CardName rank);

    int left(int kind) const { return counts_[static_cast<std::size_t>(kind)]; }
    int total() const { return total_; }
    std::uint32_t code() const { return code_; }
    // The counts again, six bits each, for a quick test of one set holding another.
    std::uint64_t packed() const { return packed_; }
    static bool holds(std::uint64_t outer, std::uint64_t inner) {
        // A guard bit over every count: it survives the subtraction where outer >= inner.
        constexpr std::uint64_t kGuards = 0x0820820820820820ULL;
        return (((outer | kGuards) - inner) & kGuards) == kGuards;
    }
    static int countIn(std::uint64_t packed, int kind) { return static_cast<int>(packed >> (6 * kind)) & 63; }

    // Kind index 0..9 and the count it stands for.
    static constexpr int countOf(int kind) { return kind + 2; }
    static int kindOf(CardName rank);

    void take(int kind) {
        --counts_[static_cast<std::size_t>(kind)];
        --total_;
        code_ -= weight(kind);
        packed_ -= std::uint64_t{1} << (6 * kind);
    }
    void putBack(int kind) {
        ++counts_[static_cast<std::size_t>(kind)];
        ++total_;
        code_ += weight(kind);
        packed_ += std::uint64_t{1} << (6 * kind);
    }

    // The code once one card of this kind is taken.
    std::uint32_t codeWithout(int kind) const { return code_ - weight(kind); }

private:
    // Mixed radix: 5 values (0..4) for every kind but the tens, 17 (0..16) for them.
    static constexpr std::array<std::uint32_t, kKinds> kWeights{1, 5, 25, 125, 625, 3125, 15625, 78125, 390625,
                                                                390625 * 17};
    static constexpr std::uint32_t weight(int kind) { return kWeights[static_cast<std::size_t>(kind)]; }

    std::array<int, kKinds> counts_{};
    int total_ = 0;
    std::uint32_t code_ = 0;
    std::uint64_t packed_ = 0;
};

inline constexpr int kAceKind = UnseenCards::kKinds - 1;

}  // namespace cardova
