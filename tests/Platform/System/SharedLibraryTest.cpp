/*
 * Binds functions of a shared library to typed pointers at run time and checks that failures are
 * told through WhyNot. The math library is the one that loads, and a made-up name is the one that
 * does not.
 */
#include "Platform/System/SharedLibrary.h"

#include <gtest/gtest.h>

namespace Zorvala {
namespace {

using Cosine = double (*)(double);

TEST(SharedLibraryTest, BindsWhatTheLibraryHasAndSaysWhatIsMissing) {
    SharedLibrary library("libm.so.6");
    Cosine cosine = nullptr;
    library.Bind("cos", cosine);
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0), 1);
    EXPECT_EQ(library.WhyNot(), "");

    // Starts out non-null, so the null below proves that Bind cleared the pointer and did not
    // merely leave it alone.
    Cosine missing = &cos;
    library.Bind("no_such_function", missing);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(library.WhyNot(), "The library libm.so.6 lacks no_such_function");
}

TEST(SharedLibraryTest, AMissingLibraryBindsNothingAndSaysSo) {
    SharedLibrary library("libzorvala-absent.so.1");
    Cosine cosine = &cos;
    library.Bind("cos", cosine);
    EXPECT_EQ(cosine, nullptr);
    EXPECT_TRUE(library.WhyNot().starts_with("The library libzorvala-absent.so.1 cannot be loaded: "))
        << library.WhyNot();
}

// Each entry pairs a member's name with the symbol it is bound to: F(Cosine, cos) makes the member
// Cosine point at cos.
#define ZORVALA_TEST_FUNCTIONS(F) \
    F(Cosine, cos)                \
    F(Sine, sin)

struct MathFunctions {
    ZORVALA_LIBRARY_FUNCTIONS(ZORVALA_TEST_FUNCTIONS)
};

TEST(SharedLibraryTest, ATableOfFunctionsBindsEachByItsName) {
    SharedLibrary library("libm.so.6");
    MathFunctions math;
    math.BindAll(library);
    ASSERT_EQ(library.WhyNot(), "");
    EXPECT_DOUBLE_EQ(math.Cosine(0), 1);
    EXPECT_DOUBLE_EQ(math.Sine(0), 0);

    SharedLibrary absent("libzorvala-absent.so.1");
    MathFunctions none;
    none.BindAll(absent);
    EXPECT_EQ(none.Cosine, nullptr);
    EXPECT_EQ(none.Sine, nullptr);
    // One absent library leaves every member null, and the reason stays with the library object,
    // not with the table.
    EXPECT_FALSE(absent.WhyNot().empty());
}

}  // namespace
}  // namespace Zorvala
