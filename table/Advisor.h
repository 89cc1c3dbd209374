#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/CardEnums.h"

namespace cardova {

// The player's moves, in the order the hint lists them.
enum class Move { Stand, Hit, Double, Split, Surrender };
inline constexpr std::array<Move, 5> kMoveOrder{Move::Stand, Move::Hit, Move::Double, Move::Split, Move::Surrender};
std::string_view moveText(Move move);

// Which moves the table offers right now.
class MoveSet {
public:
    constexpr MoveSet() = default;
    constexpr MoveSet(std::initializer_list<Move> moves) {
        for (Move m : moves) add(m);
    }
    constexpr void add(Move m) { bits_ |= bit(m); }
    constexpr void remove(Move m) { bits_ &= ~bit(m); }
    constexpr bool has(Move m) const { return (bits_ & bit(m)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    friend constexpr bool operator==(MoveSet, MoveSet) = default;

private:
    static constexpr unsigned bit(Move m) { return 1u << static_cast<unsigned>(m); }
    unsigned bits_ = 0;
};

// The cards on view during the player's turn. Before a split `hand` is the
// player's hand and `rightHand` is empty; after it, `hand` is the left hand
// and `rightHand` the right one (its first card only while the left is played).
struct TableView {
    CardName dealerUp = CardName::TWO;
    std::vector<CardName> hand;
    std::vector<CardName> rightHand;
    bool split = false;
    bool leftDone = false;  // after a split: the right hand is being played
};

// The moves the rules allow in this position: stand and hit always; double
// down and surrender at the first decision only, double down never with a
// pair; split once, with two cards of the same rank.
MoveSet movesAllowedBy(const TableView& view);

struct MoveValue {
    Move move;
    double value;  // expected net result, in stakes of the opening bet
};

struct Advice {
    std::vector<MoveValue> values;  // the allowed moves, in hint order
    Move best = Move::Stand;
    double valueOf(Move move) const;  // NaN for a move that was not valued
};

class HandOdds;

// The exact expected net result of each allowed move, with optimal play of
// every later decision, over every order of the unseen cards of a fresh
// deck. Empty (with a log line) for a position the table cannot show or when
// no allowed move is left; moves the rules do not allow here are dropped.
//
// One MoveAdvisor kept for a hand answers its later positions (after a hit,
// during a split) from what it worked out before. A position of another hand
// (other opening cards or another dealer up card) starts afresh, so what it
// holds is one hand's odds at most, whatever came before: a long run's memory
// does not grow with it, and a split costs the same at any point of the run.
// Pure computation: it may run on a worker thread, one thread at a time.
class MoveAdvisor {
public:
    MoveAdvisor();
    ~MoveAdvisor();
    MoveAdvisor(MoveAdvisor&&) noexcept;
    MoveAdvisor& operator=(MoveAdvisor&&) noexcept;

    std::optional<Advice> advise(const TableView& view, MoveSet allowed);
    // What the odds worked out so far hold on to, for the next position.
    std::size_t keptBytes() const;

    // Past this even the positions of one hand start afresh; no hand's search needs it.
    static constexpr std::size_t kKeptAtMost = std::size_t{16} << 20;

private:
    std::unique_ptr<HandOdds> odds_;
    std::array<CardName, 3> hand_{};  // the up card and the two opening cards the odds were worked out for
};

// The same, for one position on its own.
std::optional<Advice> advise(const TableView& view, MoveSet allowed);

// The dump line: "hint BEST move:value ...", values to four decimals.
std::string hintLine(const Advice& advice);

}  // namespace cardova
