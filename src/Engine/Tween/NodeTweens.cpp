/*
 * Builds tweens that move, turn, scale and shake nodes. Those heading for a target value mostly
 * hand a getter and a setter to Property. Those with a path of their own give Start a function
 * that reads the node's state and returns the step to run for each progress `t`. Punches and
 * shakes go through Offset, which lays a passing displacement over whatever else moves the node.
 */
#include "Engine/Core/CosmeticRandom.h"
#include "Engine/Core/World.h"
#include "Engine/Tween/Tween.h"

namespace Zorvala {
namespace {

constexpr float kFullTurn = 360;

template <class Vector>
Tween AlongAxis(const Ref<Node>& node, Vector (Node::*get)() const, void (Node::*set)(Vector), float Vector::* axis,
                float to, float seconds, Curve ease) {
    const auto read = [=](Node& moved) { return (moved.*get)().*axis; };
    const auto write = [=](Node& moved, float value) {
        // The whole vector is read afresh at each write and only one component replaced, so tweens
        // of other axes can run on the same node at the same time.
        Vector position = (moved.*get)();
        position.*axis = value;
        (moved.*set)(position);
    };
    return Tween::Property(node, read, write, to, seconds, std::move(ease));
}

Vec3 TurnOf(Vec3 from, Vec3 degrees, RotateMode mode) {
    if (mode == RotateMode::Add) return degrees;
    const Vec3 turn = degrees - from;
    if (mode == RotateMode::Full) return turn;
    // Brings each angle into -180 to 180, the shorter way round. From 350 to 10 degrees the plain
    // difference is -340, which becomes 20; RotateMode::Full keeps the -340.
    return {std::remainder(turn.X, kFullTurn), std::remainder(turn.Y, kFullTurn), std::remainder(turn.Z, kFullTurn)};
}

/// A Catmull-Rom spline that spends equal time between each two points.
Vec3 AlongSpline(const std::vector<Vec3>& points, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    // With three points, progress 0.75 is 1.5 segments along: index 1 and t = 0.5. At progress 1
    // the index is the last point itself and t is 0, so the result is exactly that point.
    const int index = std::clamp(FloorToInt(progress * last), 0, last);
    const float t = progress * last - index;
    // The curve needs a neighbour on each side of the segment; at the ends the end point stands in
    // for the missing one.
    const auto at = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
    const Vec3 a = at(-1), b = at(0), c = at(1), d = at(2);
    return b + ((c - a) + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

std::function<Vec3(float)> Swings(Vec3 strength, int swings) {
    // Zero at both ends, with a swing that fades as 1 - t. The root makes the first swings the
    // quickest: with 4 of them, the value crosses zero at t = 1/16, 1/4 and 9/16. Each swing is
    // half a wave, so they alternate in direction.
    return [=](float t) { return strength * (std::sin(std::sqrt(t) * swings * kPi) * (1 - t)); };
}

}  // namespace

Tween Tween::Move(const Ref<Node>& node, Vec3 to, float seconds, Curve ease) {
    return Property(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds, std::move(ease));
}

Tween Tween::MoveX(const Ref<Node>& node, float to, float seconds, Curve ease) {
    return AlongAxis(node, &Node::WorldPosition, &Node::SetWorldPosition, &Vec3::X, to, seconds, std::move(ease));
}

Tween Tween::MoveY(const Ref<Node>& node, float to, float seconds, Curve ease) {
    return AlongAxis(node, &Node::WorldPosition, &Node::SetWorldPosition, &Vec3::Y, to, seconds, std::move(ease));
}

Tween Tween::MoveZ(const Ref<Node>& node, float to, float seconds, Curve ease) {
    return AlongAxis(node, &Node::WorldPosition, &Node::SetWorldPosition, &Vec3::Z, to, seconds, std::move(ease));
}

Tween Tween::Jump(const Ref<Node>& node, Vec3 to, float height, float seconds, Curve ease) {
    return Start(node.Get(), seconds, std::move(ease), [=, moved = node.Get()] {
        return [=, from = moved->WorldPosition()](float t) {
            // The arc 4t(1 - t) is 0 at both ends and 1 halfway: a height of 50 adds 37.5 at t =
            // 0.25 and 50 at 0.5. It is laid over the straight line, so the peak lies above the
            // midpoint, not above the higher end.
            moved->SetWorldPosition(Lerp(from, to, t) + Vec3{0, height * 4 * t * (1 - t)});
        };
    });
}

Tween Tween::Path(const Ref<Node>& node, std::vector<Vec3> points, float seconds, Curve ease) {
    return Start(node.Get(), seconds, std::move(ease), [points = std::move(points), moved = node.Get()]() mutable {
        // The node's own position becomes the first point, so callers list only the points ahead.
        // Two given points make two legs, each taking half of the progress however long it is.
        points.insert(points.begin(), moved->WorldPosition());
        return [=](float t) { moved->SetWorldPosition(AlongSpline(points, t)); };
    });
}

Tween Tween::LocalMove(const Ref<Node>& node, Vec3 to, float seconds, Curve ease) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds, std::move(ease));
}

Tween Tween::LocalMoveX(const Ref<Node>& node, float to, float seconds, Curve ease) {
    return AlongAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::X, to, seconds, std::move(ease));
}

Tween Tween::LocalMoveY(const Ref<Node>& node, float to, float seconds, Curve ease) {
    return AlongAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::Y, to, seconds, std::move(ease));
}

Tween Tween::LocalMoveZ(const Ref<Node>& node, float to, float seconds, Curve ease) {
    return AlongAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::Z, to, seconds, std::move(ease));
}

Tween Tween::AnchorMove(const Ref<Node>& node, Vec2 to, float seconds, Curve ease) {
    return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds, std::move(ease));
}

Tween Tween::AnchorMoveX(const Ref<Node>& node, float to, float seconds, Curve ease) {
    return AlongAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::X, to, seconds, std::move(ease));
}

Tween Tween::AnchorMoveY(const Ref<Node>& node, float to, float seconds, Curve ease) {
    return AlongAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::Y, to, seconds, std::move(ease));
}

// What is animated is the size delta, which equals the size only while the anchors coincide; on a
// stretched node `to` is relative to the span of its anchors.
Tween Tween::Size(const Ref<Node>& node, Vec2 to, float seconds, Curve ease) {
    return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds, std::move(ease));
}

Tween Tween::Scale(const Ref<Node>& node, Vec3 to, float seconds, Curve ease) {
    // SetScale is overloaded, so its address alone would not tell Property which one is meant.
    const auto write = [](Node& scaled, Vec3 scale) { scaled.SetScale(scale); };
    return Property(node, &Node::Scale, write, to, seconds, std::move(ease));
}

Tween Tween::Scale(const Ref<Node>& node, float to, float seconds, Curve ease) {
    return Scale(node, Vec3::All(to), seconds, std::move(ease));
}

Tween Tween::Rotate(const Ref<Node>& node, Vec3 degrees, float seconds, Curve ease, RotateMode mode) {
    return Start(node.Get(), seconds, std::move(ease), [=, turned = node.Get()] {
        const Vec3 from = turned->EulerAngles();
        // The end is `from` plus the turn and is not wrapped: going from 350 to 10 the shorter way
        // finishes at 370 degrees.
        return [=, turn = TurnOf(from, degrees, mode)](float t) { turned->SetEulerAngles(from + turn * t); };
    });
}

Tween Tween::PunchScale(const Ref<Node>& node, Vec3 strength, float seconds, int swings) {
    return Offset(node, &Node::Scale, &Node::SetScale, seconds, Swings(strength, swings));
}

Tween Tween::PunchRotation(const Ref<Node>& node, Vec3 degrees, float seconds, int swings) {
    return Offset(node, &Node::EulerAngles, &Node::SetEulerAngles, seconds, Swings(degrees, swings));
}

namespace {

/// The points of a shake that fades out: each vibration turns about half a circle from the last, give or take
/// `randomness` degrees, and goes out by less.
std::vector<Vec3> ShakePoints(Vec3 strength, int vibrato, float randomness) {
    Random& random = World::Get<CosmeticRandom>();
    // Starts from a single zero point, and another closes the list, so the shake begins and ends
    // without displacement.
    std::vector<Vec3> points(1);
    float degrees = random.Range(0.f, kFullTurn);
    for (int left = vibrato; left > 0; --left) {
        // With a randomness of 90 each turn is between 90 and 270 degrees, which throws the node
        // roughly to the opposite side.
        degrees += kFullTurn / 2 + random.Range(-randomness, randomness);
        const float angle = degrees * kDegreesToRadians;
        const Vec3 direction{std::cos(angle), std::sin(angle), random.Range(-1.f, 1.f)};
        // For a vibrato of 4 the reach falls through 1, 0.75, 0.5 and 0.25 of the strength. At 0
        // the loop does not run, so nothing is divided by it.
        points.push_back(direction * strength * (static_cast<float>(left) / vibrato));
    }
    points.emplace_back();
    return points;
}

}  // namespace

// The points are drawn once, when the tween is made, and the steps only read them.
Tween Tween::Shake(const Ref<Node>& node, Vec3 strength, float seconds, int vibrato, float randomness) {
    return Offset(node, &Node::LocalPosition, &Node::SetLocalPosition, seconds,
                  [points = ShakePoints(strength, vibrato, randomness)](float t) { return AlongSpline(points, t); });
}

Tween Tween::ShakeRotation(const Ref<Node>& node, Vec3 degrees, float seconds, int vibrato, float randomness) {
    return Offset(node, &Node::EulerAngles, &Node::SetEulerAngles, seconds,
                  [points = ShakePoints(degrees, vibrato, randomness)](float t) { return AlongSpline(points, t); });
}

Tween Tween::Offset(const Ref<Node>& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), float seconds,
                    std::function<Vec3(float)> offsetAt) {
    // Linear, because the offset function already contains its own fading.
    return Start(node.Get(), seconds, Ease::Linear, [=, moved = node.Get()] {
        return [=, rest = (moved->*get)(), written = (moved->*get)()](float t) mutable {
            // Whatever others have changed since the last step is added to the resting value. If
            // the rest is 10 and an offset of 3 wrote 13, and something then moves the node to 15,
            // the rest becomes 12 and an offset of 2 gives 14. Once the offset is back at zero,
            // the node is left at the rest, with that movement kept.
            rest += (moved->*get)() - written;
            (moved->*set)(rest + offsetAt(t));
            // Read back instead of reusing the sum, since a setter may store a slightly different
            // value: SetLocalPosition goes through the anchored position, and the rounding would
            // otherwise count as outside movement.
            written = (moved->*get)();
        };
    });
}

}  // namespace Zorvala
