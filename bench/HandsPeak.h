#pragma once
// The child process of the memory benchmark over hands, started afresh by it.

namespace bench {

inline constexpr const char* kHandsPeakFlag = "--hands-peak";
// `cardova_bench --hands-peak HANDS DIR`: plays the hands on a saved game in
// DIR and prints the process's peak resident memory in kB.
int handsPeakChild(int hands, const char* dataDir);

}  // namespace bench
