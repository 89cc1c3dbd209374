// The sanitizer build's leak check: libdbus's own leak at exit is let through,
// any leak of ours still fails.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
void* volatile kept = nullptr;  // overwritten, so what it held is lost

void leakOurs() {
    kept = std::malloc(1032);
    std::memset(kept, 1, 1032);
    kept = nullptr;
}

// A message made by libdbus and never freed: every block of it is allocated
// inside the library, as the window's leak at exit is.
void leakLibdbus() {
    void* lib = dlopen("libdbus-1.so.3", RTLD_NOW);
    if (!lib) _exit(3);
    using NewCall = void* (*)(const char*, const char*, const char*, const char*);
    auto newCall = reinterpret_cast<NewCall>(dlsym(lib, "dbus_message_new_method_call"));
    if (!newCall) _exit(3);
    kept = newCall("org.example.Cardova", "/org/example/Cardova", "org.example.Cardova", "Leak");
    if (!kept) _exit(3);
    kept = nullptr;
}
#endif

TEST(LeakCheck, OnlyLibdbusLeaksAreLetThrough) {
#if defined(__SANITIZE_ADDRESS__)
    struct Case {
        const char* name;
        void (*leak)();
        bool reported;
    };
    const Case cases[] = {{"ours", leakOurs, true}, {"libdbus's", leakLibdbus, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            c.leak();
            _exit(__lsan_do_recoverable_leak_check() != 0 ? 1 : 0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 3) << "libdbus cannot be loaded";
        EXPECT_EQ(WEXITSTATUS(status) == 1, c.reported);
    }
#else
    GTEST_SKIP() << "only the sanitizer build checks for leaks";
#endif
}

}  // namespace
