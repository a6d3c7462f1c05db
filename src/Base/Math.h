#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Zorvala {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Not clamped, so that overshooting eases work.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Halves go to the even neighbour. Values beyond the type saturate, and NaN gives 0.
int RoundToInt(double value);
int64_t RoundToLong(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The exact quotient of two whole numbers, `denominator` above 0, to the nearest whole number with halves to the even
/// neighbour, or rounded up.
int64_t DivideRoundingHalfToEven(int64_t numerator, int64_t denominator);
int64_t DivideRoundingUp(int64_t numerator, int64_t denominator);

struct Vec2 {
    float X = 0, Y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {X + o.X, Y + o.Y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {X - o.X, Y - o.Y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {X * o.X, Y * o.Y}; }
    constexpr Vec2 operator*(float s) const { return {X * s, Y * s}; }
    constexpr Vec2 operator/(float s) const { return {X / s, Y / s}; }
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(X * X + Y * Y); }
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }
};

struct Vec3 {
    float X = 0, Y = 0, Z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : X(x), Y(y), Z(z) {}
    constexpr Vec3(Vec2 xy, float z = 0) : X(xy.X), Y(xy.Y), Z(z) {}
    static constexpr Vec3 All(float value) { return {value, value, value}; }

    constexpr Vec2 XY() const { return {X, Y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
    constexpr Vec3 operator*(Vec3 o) const { return {X * o.X, Y * o.Y, Z * o.Z}; }
    constexpr Vec3 operator*(float s) const { return {X * s, Y * s, Z * s}; }
    constexpr Vec3 operator/(float s) const { return {X / s, Y / s, Z / s}; }
    constexpr Vec3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(X * X + Y * Y + Z * Z); }
    Vec3 Normalized() const { return Length() > 0 ? *this / Length() : Vec3{}; }
};

/// An upright rectangle, y up.
struct Rect {
    Vec2 Min, Max;

    constexpr Vec2 Size() const { return Max - Min; }
    constexpr float Width() const { return Max.X - Min.X; }
    constexpr float Height() const { return Max.Y - Min.Y; }
    constexpr Vec2 Center() const { return (Min + Max) / 2; }
    constexpr bool Empty() const { return Width() <= 0 || Height() <= 0; }
    constexpr bool Contains(Vec2 p) const { return p.X >= Min.X && p.X <= Max.X && p.Y >= Min.Y && p.Y <= Max.Y; }
    constexpr Rect Intersection(Rect o) const {
        return {{std::max(Min.X, o.Min.X), std::max(Min.Y, o.Min.Y)},
                {std::min(Max.X, o.Max.X), std::min(Max.Y, o.Max.Y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle.
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

/// Straight-alpha colour, each channel from 0 to 1. White by default.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    static constexpr Color Rgb(uint32_t hex) {
        return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, 1};
    }
    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator+(Color o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(Color o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float s) const { return {R * s, G * s, B * s, A * s}; }
    constexpr bool operator==(const Color&) const = default;
};

/// An affine transform in three dimensions: where it takes the three axes and the origin.
struct Affine {
    Vec3 AxisX{1, 0, 0}, AxisY{0, 1, 0}, AxisZ{0, 0, 1}, Origin;

    /// Scales, then turns about z, x and y in that order (degrees), then moves.
    static Affine From(Vec3 position, Vec3 eulerDegrees, Vec3 scale);

    constexpr Vec3 Direction(Vec3 v) const { return AxisX * v.X + AxisY * v.Y + AxisZ * v.Z; }
    constexpr Vec3 Point(Vec3 p) const { return Direction(p) + Origin; }
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.AxisX), Direction(inner.AxisY), Direction(inner.AxisZ), Point(inner.Origin)};
    }
    /// A transform that flattens space has no inverse; it gives one that takes everything to the origin.
    Affine Inverse() const;
};

}  // namespace Zorvala
