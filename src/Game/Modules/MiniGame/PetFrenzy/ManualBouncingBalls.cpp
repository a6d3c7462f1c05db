/*
 * Moves the balls in fixed steps and bounces them inside the node's rectangle until EndGame lets
 * them fly out. ThrowAsync adds to _balls one at a time while FixedUpdate already moves those
 * thrown, so the two share that list across the delays of the throw. Positions count from the
 * middle of the field, so its edges lie at plus and minus half its size.
 */
#include "Game/Modules/MiniGame/PetFrenzy/ManualBouncingBalls.h"

#include "Base/Random.h"
#include "Engine/Core/Wait.h"
#include "Game/Modules/MiniGame/PetFrenzy/PetFrenzyIconView.h"

namespace Zorvala {
namespace {

/// Above the middle of the field, where a ball enters. A field less than twice as high puts it back on its top edge at
/// the first step, and turns its vertical speed.
constexpr float kEntryHeight = 1200;

}  // namespace

ZORVALA_COMPONENT(ManualBouncingBalls);

void ManualBouncingBalls::DeclareFields(Fields& fields) {
    fields.Required("spawnInterval", _spawnInterval);
    fields.Required("ballRadius", _ballRadius);
    fields.Required("ballBounciness", _ballBounciness);
    fields.Required("ballVelocityXRange", _ballVelocityXRange);
    fields.Required("ballVelocityYRange", _ballVelocityYRange);
}

Task<> ManualBouncingBalls::ThrowAsync(std::vector<Ref<PetFrenzyIconView>> icons) {
    _balls.clear();
    _endGame = false;
    Random& random = World::Get<Random>();
    for (const Ref<PetFrenzyIconView>& icon : icons) {
        const Vec2 field = GetNode()->Size();
        const float halfWidth = (field.X - _ballRadius) / 2;
        _balls.push_back({.Icon = icon,
                          .Position = {random.Range(-halfWidth, halfWidth), kEntryHeight},
                          .Velocity = {random.Range(_ballVelocityXRange.X, _ballVelocityXRange.Y),
                                       random.Range(_ballVelocityYRange.X, _ballVelocityYRange.Y)}});
        icon->InPlay = true;
        co_await Delay(_spawnInterval, Lifetime());
    }
}

void ManualBouncingBalls::RemoveBall(const Ref<PetFrenzyIconView>& icon) {
    std::erase_if(_balls, [&](const Ball& ball) { return ball.Icon == icon; });
}

void ManualBouncingBalls::FixedUpdate() {
    const Vec2 halfField = GetNode()->Size() / 2;
    for (Ball& ball : _balls) {
        ball.Position += ball.Velocity * Time::kFixedDelta;
        if (!_endGame) {
            Bounce(ball.Position.X, ball.Velocity.X, halfField.X);
            Bounce(ball.Position.Y, ball.Velocity.Y, halfField.Y);
        }
        ball.Icon->GetNode()->SetAnchoredPosition(ball.Position);
        ball.Icon->Rotate();
    }
    // Drops the entry only; the icon does not go back to its pool here.
    std::erase_if(_balls, [this](const Ball& ball) { return HasLeft(ball); });
}

void ManualBouncingBalls::Bounce(float& position, float& speed, float halfField) const {
    const float limit = halfField - _ballRadius;
    // With a half field of 500 and a radius of 50 the limit is 450: a ball at 460 with speed 200
    // and bounciness 0.5 goes to 450 with speed -100. If it were not put back, it could still lie
    // outside after the next, slower step and be turned outwards again.
    if (std::abs(position) <= limit) return;
    speed *= -_ballBounciness;
    position = std::copysign(limit, position);
}

bool ManualBouncingBalls::HasLeft(const Ball& ball) const {
    const Vec2 halfField = GetNode()->Size() / 2;
    // A ball has left once it is wholly outside: past 550 for a half field of 500 and a radius of
    // 50.
    return std::abs(ball.Position.X) - _ballRadius > halfField.X ||
           std::abs(ball.Position.Y) - _ballRadius > halfField.Y;
}

}  // namespace Zorvala
