// Benchmarks that stopped with an error on every run went unseen: the table's
// input benchmark and the mid-hand frames did, and are run here briefly; each
// must give its measure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ProgramRun.h"

namespace {

TEST(Benchmarks, TheTableBenchmarksMeasure) {
#ifdef CARDOVA_BENCH_BINARY
    struct Case {
        const char* benchmark;
        const char* counter;  // in its JSON
    };
    const Case cases[] = {
        {"BM_Input_KeyAndTapUnderTheProfile", "\"x_frame_alone\""},
        {"BM_MidHandFrames", "\"allocs_per_frame\""},
        {"BM_Render_DealFrames_Partial780x1688/iterations:3/manual_time", "\"ms_slowest_frame\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.benchmark);
        apptest::TempDir dir;
        const auto json = dir / "out.json";
        const std::string command = "SDL_AUDIODRIVER=dummy '" + std::string(CARDOVA_BENCH_BINARY) +
                                    "' --benchmark_filter='^" + c.benchmark + "$' --benchmark_min_time=0.01" +
                                    " --benchmark_out='" + json.string() + "' --benchmark_out_format=json > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string out = apptest::readBytes(json);
        EXPECT_THAT(out, testing::HasSubstr(c.benchmark));
        EXPECT_THAT(out, testing::Not(testing::HasSubstr("error_occurred")));
        EXPECT_THAT(out, testing::HasSubstr(c.counter));
    }
#else
    GTEST_SKIP() << "this build has no benchmarks";
#endif
}

}  // namespace
