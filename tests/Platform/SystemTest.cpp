/*
 * Checks the day names and the number format that System takes from LC_ALL, including the fallback
 * for a culture that the machine lacks. Each case sets the variable before it constructs a System.
 */
#include "Platform/System/System.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Zorvala {
namespace {

/// Sets LC_ALL for the test's length.
class CultureOf {
public:
    // The old value is copied into a string, since setenv may invalidate the pointer that getenv
    // returned.
    explicit CultureOf(const char* name) {
        if (const char* old = std::getenv("LC_ALL")) _old = old;
        setenv("LC_ALL", name, 1);
    }
    // A variable that was not set before is removed again, which differs from setting it to empty
    // text.
    ~CultureOf() { _old ? setenv("LC_ALL", _old->c_str(), 1) : unsetenv("LC_ALL"); }
    CultureOf(const CultureOf&) = delete;
    CultureOf& operator=(const CultureOf&) = delete;

private:
    std::optional<std::string> _old;
};

TEST(SystemTest, TheDaysAreNamedByTheEnvironmentsCultureOrThePlainOneWhereTheMachineLacksIt) {
    const System::DayNames plain = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (const char* culture : {"C", "zz_ZZ.UTF-8"}) {
        const CultureOf set(culture);
        EXPECT_EQ(System().AbbreviatedDayNames(), plain) << culture;
    }
}

TEST(SystemTest, NumbersAreWrittenAsTheInvariantCultureDoesWhereTheEnvironmentNamesNone) {
    for (const char* culture : {"C", "POSIX", "C.UTF-8", "zz_ZZ.UTF-8"}) {
        const CultureOf set(culture);
        EXPECT_EQ(System().NumberCulture(), NumberCulture()) << culture;
    }
}

}  // namespace
}  // namespace Zorvala
