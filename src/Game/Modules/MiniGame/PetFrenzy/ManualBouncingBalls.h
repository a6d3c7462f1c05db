#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"

namespace Zorvala {

class PetFrenzyIconView;

/// Throws the frenzy's balls and bounces them off the edges of its node, without gravity.
class ManualBouncingBalls : public Component {
public:
    void ThrowBall(std::vector<Ref<PetFrenzyIconView>> icons) { ThrowAsync(std::move(icons)).Forget(); }
    void RemoveBall(const Ref<PetFrenzyIconView>& icon);
    /// From now on the balls leave the field.
    void EndGame() { _endGame = true; }

    void DeclareFields(Fields& fields) override;

private:
    struct Ball {
        Ref<PetFrenzyIconView> Icon;
        Vec2 Position, Velocity;
    };

    void FixedUpdate() override;
    Task<> ThrowAsync(std::vector<Ref<PetFrenzyIconView>> icons);
    void Bounce(float& position, float& speed, float halfField) const;
    bool HasLeft(const Ball& ball) const;

    int _spawnInterval = 0;
    float _ballRadius = 0, _ballBounciness = 1;
    Vec2 _ballVelocityXRange, _ballVelocityYRange;

    std::vector<Ball> _balls;
    bool _endGame = false;
};

}  // namespace Zorvala
