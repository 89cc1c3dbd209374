#include "platform/RoutineFrames.h"

#include <array>
#include <new>
#include <utility>

namespace platform::detail {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFrames = false;  // every frame freed, so the sanitizer sees a use after its end
#else
constexpr bool kKeepFrames = true;
#endif

constexpr std::size_t kGrain = 64;
constexpr std::size_t kSizes = 64;  // frames up to 4 KB are kept
constexpr int kKeptPerSize = 64;

struct FreeFrame {
    FreeFrame* next;
};

// Never destroyed, so a sequence ended during the program's exit still has
// somewhere to go; what it keeps is the program's until the end.
class Lists {
public:
    void* take(std::size_t bytes) {
        const std::size_t i = index(bytes);
        if (i < kSizes && heads_[i]) {
            --counts_[i];
            return std::exchange(heads_[i], heads_[i]->next);
        }
        return ::operator new(i < kSizes ? (i + 1) * kGrain : bytes);
    }
    void give(void* frame, std::size_t bytes) noexcept {
        const std::size_t i = index(bytes);
        if (!kKeepFrames || i >= kSizes || counts_[i] >= kKeptPerSize) {
            ::operator delete(frame);
            return;
        }
        heads_[i] = new (frame) FreeFrame{heads_[i]};
        ++counts_[i];
    }

private:
    static std::size_t index(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }
    std::array<FreeFrame*, kSizes> heads_{};
    std::array<int, kSizes> counts_{};
};

Lists& lists() {
    thread_local Lists l;
    return l;
}

}  // namespace

void* takeRoutineFrame(std::size_t bytes) { return lists().take(bytes); }

void giveRoutineFrame(void* frame, std::size_t bytes) noexcept { lists().give(frame, bytes); }

}  // namespace platform::detail
