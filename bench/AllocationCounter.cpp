/*
 * Replaces the global operator new and delete of the program it is linked into, so that each
 * thread counts its own heap allocations. The new forms go through allocate or allocateAligned,
 * which raise the calling thread's counter before asking for memory. The delete forms free and
 * leave the counter alone, so the difference of two readings on one thread is the number of
 * requests between them.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// Per thread: a frame's allocations are the main thread's; the workers (the
// advisor rating a hand, the music being made) allocate while it runs.
thread_local std::uint64_t t_allocations = 0;

void* allocate(std::size_t size) {
    ++t_allocations;
    // malloc(0) may return null, which would pass for a failure here; asking for one byte gives a
    // zero-sized new its non-null pointer.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    ++t_allocations;
    auto a = static_cast<std::size_t>(align);
    // posix_memalign refuses alignments smaller than a pointer: with 8-byte pointers, 4 is raised
    // to 8.
    if (a < sizeof(void*)) a = sizeof(void*);
    void* p = nullptr;
    if (posix_memalign(&p, a, size ? size : 1) != 0) throw std::bad_alloc();
    return p;
}
}  // namespace

namespace bench {
std::uint64_t allocationCount() { return t_allocations; }
}  // namespace bench

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// The exception has to end here, since the function is noexcept; the failed request stays counted.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
// free takes posix_memalign's blocks as well as malloc's, so the alignment is not needed.
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
