#include "Engine/Render/LevelOfDetail.h"

#include "Base/Math.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace Zorvala {
namespace {

/// A square of 100 texels drawn as a square of `side` screen points, turned by `degrees`, at a depth of `w` for each
/// corner.
std::array<Vertex, 4> Square(float side, float degrees = 0, std::array<float, 4> w = {1, 1, 1, 1}) {
    const float turn = degrees * 3.14159265f / 180;
    const std::array<Vec2, 4> unit{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    std::array<Vertex, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        const Vec2 point = unit[i] * side;
        corners[i] = {.X = (point.X * std::cos(turn) - point.Y * std::sin(turn) + 500) * w[i],
                      .Y = (point.X * std::sin(turn) + point.Y * std::cos(turn) + 500) * w[i],
                      .W = w[i],
                      .U = unit[i].X * 100,
                      .V = unit[i].Y * 100};
    }
    return corners;
}

TEST(LevelOfDetailTest, TellsWhetherTheFullPictureIsReadWithTheDevicesBiasAndAMargin) {
    struct Case {
        const char* What;
        std::array<Vertex, 4> Corners;
        bool ReadsFull;
    };
    // Half a pixel to a point: a side of 100 texels drawn over 100 points spans 50 pixels, 2 texels to a pixel, which
    // the device reads 0.6 of a level finer: level 0.4, the full picture. Over this side it is level 0.8.
    const float firstHalving = 100 / std::exp2(0.4f);
    auto sharpened = Square(firstHalving);
    for (Vertex& corner : sharpened) corner.Style.Sharpen = 8;
    auto stretched = Square(50);
    stretched[1].X = stretched[2].X = 5000;
    auto sliver = Square(40);
    sliver[2] = sliver[1];
    sliver[3] = sliver[0];
    const Case cases[] = {
        {"drawn at its size", Square(100), true},
        {"drawn to level 0.5", Square(100 / std::exp2(0.1f)), true},
        {"within the margin past level 0.5", Square(100 / std::exp2(0.14f)), true},
        {"past the margin", Square(100 / std::exp2(0.2f)), false},
        {"at level 0.8", Square(firstHalving), false},
        {"at a quarter of its size", Square(25), false},
        {"enlarged", Square(400), true},
        {"sharpened by half a level", sharpened, true},
        {"stretched wide at half its height: the device takes the most shrunk direction", stretched, false},
        {"turned, where the rate along each axis of the screen is less than along the picture's",
         Square(firstHalving, 45), true},
        {"turned by a right angle", Square(firstHalving, 90), false},
        {"in perspective", Square(25, 0, {1, 1, 1.5f, 1.5f}), true},
        {"behind the camera", Square(25, 0, {-1, -1, -1, -1}), true},
        {"of no area", sliver, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ReadsFullPicture(each.Corners, 0.5f), each.ReadsFull) << each.What;
    }
}

}  // namespace
}  // namespace Zorvala
