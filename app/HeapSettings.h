#pragma once

namespace cardova::app {

// Sets the C library's heap once, at the start of the program. glibc raises
// its threshold for giving a large block pages of its own each time such a
// block is freed, so after the advisor's first tables come and go every later
// table is carved out of the heap, whose freed space stays with the process
// and scatters. A fixed threshold keeps large blocks on pages of their own,
// given back to the system when freed. Nothing is done elsewhere.
void settleHeap();

}  // namespace cardova::app
