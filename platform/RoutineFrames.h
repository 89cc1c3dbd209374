#pragma once
#include <cstddef>

namespace platform::detail {

// Where timed sequences keep their frames: freed frames are kept by size and
// handed out again, so starting a sequence of a size already seen allocates
// nothing (a token's flight relaunched, a count-up started again). Each thread
// keeps its own lists; a few dozen frames per size at most.
void* takeRoutineFrame(std::size_t bytes);
void giveRoutineFrame(void* frame, std::size_t bytes) noexcept;

}  // namespace platform::detail
