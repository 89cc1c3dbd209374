#pragma once
#include <optional>

namespace cardova::Balance {

// The saved balance (PLAYERCOIN): the one the table admits stakes against and
// every coin label comes to rest on. None before the first HUD panel's start
// has made the key, or with no game running.
std::optional<int> saved();

// Whether the saved balance covers `amount`.
bool covers(long long amount);

}  // namespace cardova::Balance
