#pragma once

#include "Engine/Particles/ParticleSettings.h"
#include "Engine/Ui/Graphic.h"

namespace Zorvala {

/// Sends out sprites that fly, fade and may be drawn to an attractor, on a canvas or in the world. Its colour tints
/// them. Playing and stopping also reach the emitters among its children, so that one effect can have several layers.
class ParticleEmitter : public Graphic {
public:
    static constexpr size_t kMostParticles = 400;

    void DeclareFields(Fields& fields) override;

    /// Particles that are still flying go on.
    void Play();
    /// Sends out no more; those in flight live out their time.
    void Stop();
    /// Stops, and takes every particle away.
    void Clear();
    /// Emitting, or with particles in flight.
    bool IsPlaying() const;
    size_t ParticleCount() const { return _particles.size(); }

    void SetSprite(Ref<Sprite> sprite) { Settings.Sprites = {std::move(sprite)}; }
    /// Each particle reaches the node as its life ends.
    void SetAttractor(const Ref<Node>& attractor) { _attractor = attractor; }

    ParticleSettings Settings;
    /// Raised when the last particle has ended, of the children too.
    Event<> Finished;

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        float Age = 0;
        float Lifetime = 0;
        float Size = 0;
        float Angle = 0;
        float Spin = 0;
        /// From 0 to 1; picks the sprite and staggers the flutter.
        float Variant = 0;
        Zorvala::Color Tint;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(Painter& painter) override;

    std::vector<Ref<ParticleEmitter>> ChildEmitters() const;
    void Emit(int count);
    void EmitOverTime(float seconds);
    void MoveParticles(float seconds);

    bool _autoplay = false;
    Weak<Node> _attractor;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _owesFinished = false;
    float _emittingTime = 0;
    float _particlesOwed = 0;
    Vec3 _lastWorldPosition;
};

}  // namespace Zorvala
