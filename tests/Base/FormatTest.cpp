/*
 * Checks number patterns, placeholders and the number culture used by ToString and Format. Tables
 * pair a value and a pattern with the expected text, and the type of the value matters, as float
 * and double are written differently. The culture belongs to the thread, so the fixture sets it
 * before each of its tests and resets it afterwards.
 */
#include "Base/Format.h"

#include <gtest/gtest.h>

#include <thread>

namespace Zorvala {
namespace {

TEST(Format, WritesNumbersByPattern) {
    // Halves round away from zero (0.25 gives 0.3) and a negative that rounds to zero loses its
    // sign (-0.04 gives 0.0). Zeros in a pattern set a least width, not counting the sign, and
    // never cut digits. A float without a pattern is shortened, 14.999999 to 15, while "R" keeps
    // what is needed to read it back. INT64_MIN is there because its positive counterpart does not
    // fit in 64 bits.
    const struct {
        FormatArg Value;
        const char* Pattern;
        const char* Expected;
    } cases[] = {
        {1234567, "N0", "1,234,567"},
        {-999.996, "N2", "-1,000.00"},
        {0, "N0", "0"},
        {0.25f, "F1", "0.3"},
        {-0.04, "F1", "0.0"},
        {0.05, "F1", "0.1"},
        {0.004, "F1", "0.0"},
        {-7, "D2", "-07"},
        {123, "00", "123"},
        {5, "00", "05"},
        {0.125f, "P0", "13%"},
        {0.5, "P", "50.00%"},
        {2.0f, "0.#", "2"},
        {0.96f, "0.#", "1"},
        {1200, "#,0", "1,200"},
        {255, "X4", "00FF"},
        {0.07f * 100, "", "7"},
        {0.001f, "", "0.001"},
        {1e9f, "", "1000000000"},
        {0.0f, "", "0"},
        {14.999999f, "", "15"},
        {14.999999f, "R", "14.999999"},
        {12.5f, "R", "12.5"},
        {0.1f, "R", "0.1"},
        {-0.0f, "R", "0"},
        {1e9f, "R", "1000000000"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToString(c.Value, c.Pattern), c.Expected);
}

// A culture that writes 1.234,5 and 25 %; the calling thread writes in it while the test runs.
class ACulture : public testing::Test {
protected:
    void SetUp() override { SetNumberCulture({.GroupSeparator = ".", .DecimalSeparator = ",", .PercentSymbol = " %"}); }
    // Later tests run on the same thread and would otherwise write in this culture too.
    void TearDown() override { SetNumberCulture({}); }
};

TEST_F(ACulture, WritesItsSeparatorsAndPercentSign) {
    const struct {
        FormatArg Value;
        const char* Pattern;
        const char* Expected;
    } cases[] = {
        {99'999, "N0", "99.999"}, {-999.996, "N2", "-1.000,00"}, {0.25, "P0", "25 %"},
        {0.215f, "P", "21,50 %"}, {12.5f, "R", "12,5"},          {1200, "#,0", "1.200"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToString(c.Value, c.Pattern), c.Expected) << c.Pattern;
    EXPECT_EQ(Format("Stole {0:N0} gold from you!", 1500), "Stole 1.500 gold from you!");
}

TEST_F(ACulture, IsTheCallingThreadsAlone) {
    std::string elsewhere;
    // The thread starts with the default culture, not its creator's; the join makes the text safe
    // to read below.
    std::thread([&] { elsewhere = ToString(1234, "N0"); }).join();
    EXPECT_EQ(elsewhere, "1,234");
    EXPECT_EQ(ToString(1234, "N0"), "1.234");
}

TEST(Format, FillsPlaceholders) {
    // Doubled braces stand for one literal brace, so the middle reads as "{", then 3 written by
    // "00", then "}".
    EXPECT_EQ(Format("{1}{{{0:00}}}{1}", 3, "x"), "x{03}x");
    EXPECT_EQ(Format("{0} {1} [{2}]", true, DayOfWeek::Monday, std::optional<int>()), "True Monday []");
    // A width pads on the left, a negative one on the right. Only the first colon ends the index;
    // the one in HH:mm belongs to the pattern.
    EXPECT_EQ(Format("{0,3}|{0,-3}|{1:HH:mm}", 7, DateTime(2025, 1, 1, 9, 5)), "  7|7  |09:05");
}

TEST(Format, RefusesBrokenFormats) {
    // With one argument, index 1 is already out of range. The others are unclosed, unopened, empty
    // or negative, or carry a pattern that numbers don't know.
    for (const char* format : {"{1}", "{0", "0}", "{}", "{-1}", "{0:Q}"}) {
        EXPECT_THROW(Format(format, 1), FormatError) << format;
    }
}

}  // namespace
}  // namespace Zorvala
