/*
 * Checks that floats are written as short text that reads back to the same bits, and that the
 * readers accept a whole plain number and nothing around it. Writing and reading are tested
 * together over many bit patterns, then reading alone on good and bad text.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <version>

#if defined(__cpp_lib_to_chars)
#include <charconv>
#endif

#include "platform/FloatText.h"

namespace {

using platform::readDouble;
using platform::readFloat;
using platform::shortestText;

TEST(FloatText, WritesTheShortestTextInTheFormThePlayerSees) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0"},          {-0.0f, "-0"},       {1.5f, "1.5"},
        {0.1f, "0.1"},        {-2.25f, "-2.25"},   {3599.983f, "3599.983"},
        {86400.0f, "86400"},  {1e10f, "1e+10"},    {1e-5f, "1e-05"},
        {0.001f, "0.001"},    {123456.0f, "123456"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(shortestText(c.value), c.text) << c.text;
}

TEST(FloatText, EveryFloatReadsBackAsItself) {
    // A fixed seed gives the same patterns on each run. Random bits reach tiny and huge exponents
    // that evenly spread values would miss; infinities and NaNs are skipped.
    std::mt19937 bits(7);
    for (int i = 0; i < 20000; ++i) {
        const float v = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        if (!std::isfinite(v)) continue;
        const std::string text = shortestText(v);
        const std::optional<float> back = readFloat(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Comparing bits tells -0 from 0, which == would treat as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(v)) << text;
#if defined(__cpp_lib_to_chars)
        // Where the standard library has it, never longer than its shortest form.
        char buf[64];
        const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
        // Only the length is compared, since two texts of equal length may both read back
        // correctly.
        EXPECT_LE(text.size(), static_cast<std::size_t>(end - buf)) << text << " vs " << std::string(buf, end);
#endif
    }
}

TEST(FloatText, ReadsOnlyAWholePlainNumber) {
    struct Good {
        const char* text;
        double value;
    };
    const Good good[] = {{"12", 12}, {"-0.5", -0.5}, {".5", 0.5}, {"7.", 7}, {"1e3", 1000}, {"2.5E-1", 0.25},
                         {"0", 0}};
    for (const Good& g : good) EXPECT_EQ(readDouble(g.text), g.value) << g.text;
    // A failed read becomes 0 here, which is neither infinite nor NaN, so the check fails instead
    // of throwing.
    EXPECT_TRUE(std::isinf(readDouble("inf").value_or(0)));
    EXPECT_TRUE(std::isnan(readDouble("nan").value_or(0)));

    // Signs, spaces, half-written exponents and trailing characters give no value, and neither
    // does 1e999, which overflows even a double.
    const char* bad[] = {"", "-", "+1", " 1", "1 ", "0x10", "1e", "e5", "1.2.3", "abc", "1,5", "--1", "1e+", ".", "1e999"};
    for (const char* b : bad) {
        EXPECT_FALSE(readDouble(b).has_value()) << '"' << b << '"';
        EXPECT_FALSE(readFloat(b).has_value()) << '"' << b << '"';
    }
    // Fits a double but not a float.
    EXPECT_TRUE(readDouble("1e300").has_value());
    // The largest float is about 3.4e38, so 1e300 must give no value rather than infinity.
    EXPECT_FALSE(readFloat("1e300").has_value());
}

}  // namespace
