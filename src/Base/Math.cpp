/*
 * Rounds and divides numbers with defined results at the edges, reads hexadecimal colours, and
 * builds and inverts affine transforms. The rounding functions share Saturate, the divisions share
 * DivideFloored, and Inverse builds its rows from Cross.
 */
#include "Base/Math.h"

#include <charconv>
#include <limits>
#include <utility>

namespace Zorvala {
namespace {

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // The largest int64_t becomes 2^63 as a double, one more than the type holds, so equality must
    // saturate too: casting that value would be undefined.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

/// Quotient and remainder with the remainder from 0 to `denominator` - 1, whatever the numerator's sign.
std::pair<int64_t, int64_t> DivideFloored(int64_t numerator, int64_t denominator) {
    int64_t quotient = numerator / denominator, remainder = numerator % denominator;
    // Division in C++ truncates towards zero: -7 / 2 gives -3 and -1, which becomes -4 and 1 here.
    if (remainder < 0) {
        remainder += denominator;
        --quotient;
    }
    return {quotient, remainder};
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

}  // namespace

int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}

int64_t RoundToLong(double value) {
    return Saturate<int64_t>(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

int64_t DivideRoundingHalfToEven(int64_t numerator, int64_t denominator) {
    const auto [quotient, remainder] = DivideFloored(numerator, denominator);
    // Zero means exactly half, and then an odd quotient moves up: 7 / 2 gives 3 and 1, hence 4,
    // while 5 / 2 stays at 2.
    const int64_t beyondHalf = 2 * remainder - denominator;
    return beyondHalf > 0 || (beyondHalf == 0 && quotient % 2 != 0) ? quotient + 1 : quotient;
}

int64_t DivideRoundingUp(int64_t numerator, int64_t denominator) {
    const auto [quotient, remainder] = DivideFloored(numerator, denominator);
    return remainder > 0 ? quotient + 1 : quotient;
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    // Trailing characters that are not hexadecimal digits fail here, and the length then decides
    // the form.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        case 3:
            // Dividing by 15 equals doubling the digit: 8 / 15 is the same as 0x88 / 255.
            return Color{(bits >> 8 & 15) / 15.f, (bits >> 4 & 15) / 15.f, (bits & 15) / 15.f, 1};
        case 6:
            return Rgb(bits);
        case 8:
            return Rgb(bits >> 8).WithAlpha((bits & 255) / 255.f);
        default:
            return std::nullopt;
    }
}

Affine Affine::From(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    // Each turn below is multiplied on the left, so it acts after what `result` already does. The
    // position is set last, or the turns would swing it about the origin.
    Affine result{{scale.X, 0, 0}, {0, scale.Y, 0}, {0, 0, scale.Z}, {}};
    const Vec3 angle = eulerDegrees * kDegreesToRadians;
    if (angle.Z != 0) {
        const float s = std::sin(angle.Z), c = std::cos(angle.Z);
        result = Affine{{c, s, 0}, {-s, c, 0}, {0, 0, 1}, {}} * result;
    }
    if (angle.X != 0) {
        const float s = std::sin(angle.X), c = std::cos(angle.X);
        result = Affine{{1, 0, 0}, {0, c, s}, {0, -s, c}, {}} * result;
    }
    if (angle.Y != 0) {
        const float s = std::sin(angle.Y), c = std::cos(angle.Y);
        result = Affine{{c, 0, -s}, {0, 1, 0}, {s, 0, c}, {}} * result;
    }
    result.Origin = position;
    return result;
}

Affine Affine::Inverse() const {
    // These cross products, divided by the determinant, are the rows of the inverse; since Affine
    // stores columns, they are transposed below.
    const Vec3 row0 = Cross(AxisY, AxisZ), row1 = Cross(AxisZ, AxisX), row2 = Cross(AxisX, AxisY);
    const float determinant = AxisX.X * row0.X + AxisX.Y * row0.Y + AxisX.Z * row0.Z;
    if (std::abs(determinant) < 1e-30f) return {{}, {}, {}, {}};

    Affine result{Vec3{row0.X, row1.X, row2.X} / determinant,
                  Vec3{row0.Y, row1.Y, row2.Y} / determinant,
                  Vec3{row0.Z, row1.Z, row2.Z} / determinant,
                  {}};
    // Needs the inverted axes already in place: the old origin goes through them, and its negation
    // makes Point undo the move.
    result.Origin = -result.Direction(Origin);
    return result;
}

}  // namespace Zorvala
