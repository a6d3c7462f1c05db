/*
 * Checks rounding, whole-number division and the inverse of a transform, mostly at halves,
 * negatives and the ends of the range.
 */
#include "Base/Math.h"

#include <gtest/gtest.h>

namespace Zorvala {

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2. Values too large for an int
    // stop at its limit, and NaN gives 0.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e30, INT32_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, DividesWholeNumbersExactly) {
    // Up means towards positive infinity: -35 / 10 gives -3 there, but -4 as the even neighbour of
    // -3.5.
    const struct {
        int64_t Numerator, Denominator, HalfToEven, Up;
    } cases[] = {{1500 * 15, 100, 225, 225}, {25, 10, 2, 3},  {35, 10, 4, 4},      {-25, 10, -2, -2},
                 {-35, 10, -4, -3},          {-7, 1, -7, -7}, {2849, 100, 28, 29}, {0, 7, 0, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(DivideRoundingHalfToEven(each.Numerator, each.Denominator), each.HalfToEven) << each.Numerator;
        EXPECT_EQ(DivideRoundingUp(each.Numerator, each.Denominator), each.Up) << each.Numerator;
    }
}

TEST(Math, InverseUndoesATransform) {
    const Affine transform = Affine::From({5, -3, 2}, {20, 30, 40}, {2, 3, 0.5f});
    const Vec3 point{1, 2, 3};
    // Float arithmetic does not return the exact point, hence a small distance instead of
    // equality.
    EXPECT_LT((transform.Inverse().Point(transform.Point(point)) - point).Length(), 1e-4f);
}

}  // namespace Zorvala
