#pragma once

namespace cardova {

// A hand's result is read against the dealer's cards, so everything that
// shows a settled hand (its badges, the chips leaving the felt, the coin and
// experience tokens, the balance's count-up, the net figure, the experience
// bar) waits while the hole card is still turning over. The saved values
// change at once; only their showing waits. Held from its making until it is
// released or destroyed, so a turn cut short (the table hidden or cleared)
// never leaves the result waiting.
class ResultHold {
public:
    ResultHold();
    ~ResultHold() { release(); }
    ResultHold(const ResultHold&) = delete;
    ResultHold& operator=(const ResultHold&) = delete;

    void release();

    // While any hold is kept, what shows a result waits.
    static bool held();

private:
    bool held_ = true;
};

}  // namespace cardova
