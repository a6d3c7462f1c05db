#pragma once

#include <functional>
#include <memory>

#include "Base/Math.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tween/Curve.h"

namespace Zorvala {

struct TweenState;

ZORVALA_ENUM(LoopType, Restart, Yoyo);
/// The nearer way round to the angles; the whole difference, turns included; or the angles added to the present ones.
ZORVALA_ENUM(RotateMode, Shortest, Full, Add);

/// A handle on a running change of some value: `co_await Tween::Scale(node, 1.2f, 0.3f, Ease::OutBack)`.
///
/// A tween runs whether or not its handle is kept, starts from the value that it finds once its delay is over, and is
/// killed when its target is destroyed. Without a target it does nothing, like a default handle.
class Tween {
public:
    static constexpr int kForever = -1;
    static constexpr Ease kUsualEase = Ease::OutQuad;

    /// Takes the eased progress, from 0 to 1.
    using Writer = std::function<void(float)>;

    // In world space. A tween of one axis leaves the others to other tweens.
    static Tween Move(const Ref<Node>& node, Vec3 to, float seconds, Curve ease = kUsualEase);
    static Tween MoveX(const Ref<Node>& node, float to, float seconds, Curve ease = kUsualEase);
    static Tween MoveY(const Ref<Node>& node, float to, float seconds, Curve ease = kUsualEase);
    static Tween MoveZ(const Ref<Node>& node, float to, float seconds, Curve ease = kUsualEase);
    static Tween Jump(const Ref<Node>& node, Vec3 to, float height, float seconds, Curve ease = Ease::Linear);
    /// Along a smooth line through the points.
    static Tween Path(const Ref<Node>& node, std::vector<Vec3> points, float seconds, Curve ease = kUsualEase);

    static Tween LocalMove(const Ref<Node>& node, Vec3 to, float seconds, Curve ease = kUsualEase);
    static Tween LocalMoveX(const Ref<Node>& node, float to, float seconds, Curve ease = kUsualEase);
    static Tween LocalMoveY(const Ref<Node>& node, float to, float seconds, Curve ease = kUsualEase);
    static Tween LocalMoveZ(const Ref<Node>& node, float to, float seconds, Curve ease = kUsualEase);
    static Tween AnchorMove(const Ref<Node>& node, Vec2 to, float seconds, Curve ease = kUsualEase);
    static Tween AnchorMoveX(const Ref<Node>& node, float to, float seconds, Curve ease = kUsualEase);
    static Tween AnchorMoveY(const Ref<Node>& node, float to, float seconds, Curve ease = kUsualEase);

    /// Changes the size delta.
    static Tween Size(const Ref<Node>& node, Vec2 to, float seconds, Curve ease = kUsualEase);
    static Tween Scale(const Ref<Node>& node, Vec3 to, float seconds, Curve ease = kUsualEase);
    static Tween Scale(const Ref<Node>& node, float to, float seconds, Curve ease = kUsualEase);
    static Tween Rotate(const Ref<Node>& node, Vec3 degrees, float seconds, Curve ease = kUsualEase,
                        RotateMode mode = RotateMode::Shortest);

    // These end where they began, and add to whatever else changes the node meanwhile.
    static Tween PunchScale(const Ref<Node>& node, Vec3 strength, float seconds, int swings = 3);
    static Tween PunchRotation(const Ref<Node>& node, Vec3 degrees, float seconds, int swings = 3);
    /// Each vibration goes opposite to the last, give or take `randomness` degrees, and is weaker.
    static Tween Shake(const Ref<Node>& node, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);
    /// The same as `Shake`, on the Euler angles, in degrees.
    static Tween ShakeRotation(const Ref<Node>& node, Vec3 degrees, float seconds, int vibrato = 10,
                               float randomness = 90);

    /// For a canvas group or a graphic.
    template <class T>
    static Tween Fade(const Ref<T>& target, float to, float seconds, Curve ease = kUsualEase) {
        return Property(target, &T::Alpha, &T::SetAlpha, to, seconds, std::move(ease));
    }
    template <class T>
    static Tween Tint(const Ref<T>& graphic, Color to, float seconds, Curve ease = kUsualEase) {
        return Property(graphic, &T::Color, &T::SetColor, to, seconds, std::move(ease));
    }
    template <class T>
    static Tween Fill(const Ref<T>& image, float to, float seconds, Curve ease = kUsualEase) {
        return Property(image, &T::FillAmount, &T::SetFillAmount, to, seconds, std::move(ease));
    }

    /// Hands each value to `write`, for as long as `owner` lives.
    static Tween Number(const Ref<Object>& owner, float from, float to, float seconds, std::function<void(float)> write,
                        Curve ease = kUsualEase);

    /// Any value that can be interpolated, through its getter and setter.
    template <class T, class Get, class Set, class Value>
    static Tween Property(const Ref<T>& target, Get get, Set set, Value to, float seconds, Curve ease = kUsualEase) {
        return Start(target.AsObject(), seconds, std::move(ease), [=, object = target.Get()] {
            return [=, from = Value(std::invoke(get, *object))](float t) {
                std::invoke(set, *object, t == 1 ? to : Lerp(from, to, t));
            };
        });
    }

    /// Kills the tweens made for that very node or component.
    static void KillAll(const Ref<Object>& target, bool complete = false);

    Tween() = default;

    Tween Delay(float seconds) const;
    /// `count` runs in all, or kForever.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween OnComplete(Callback<> callback) const;
    /// Holds `next` back until this completes, and gives it. Killing either kills what is left of the sequence.
    Tween Then(Tween next) const;

    bool IsActive() const;
    /// Stops where it is; with `complete`, jumps to its end and runs its completion callback.
    void Kill(bool complete = false) const;

    /// Ends once the tween has completed or been killed.
    Task<> Wait() const;
    Task<>::Awaiter operator co_await() const { return Wait().operator co_await(); }

private:
    static Tween Start(Object* target, float seconds, Curve ease, std::function<Writer()> begin);
    static Tween Offset(const Ref<Node>& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), float seconds,
                        std::function<Vec3(float)> offsetAt);

    std::shared_ptr<TweenState> _state;
};

}  // namespace Zorvala
