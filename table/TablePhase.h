#pragma once

namespace cardova {

// Where the hand stands, for refusing presses that would start a step twice.
enum class TablePhase { Idle, Dealing, PlayerTurn, DealerTurn, Surrendering };

}  // namespace cardova
