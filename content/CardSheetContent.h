#pragma once
#include "platform/GameObject.h"

namespace cardova::content {

// Every card face and the back at the table's card size, on the felt, for
// looking a deck over: page 0 holds spades and hearts, page 1 clubs, diamonds
// and the back. Five to a row, each suit from two to ace.
inline constexpr int kCardSheetPages = 2;
void buildCardSheet(platform::GameObject& root, int page);

}  // namespace cardova::content
