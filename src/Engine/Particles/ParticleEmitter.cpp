/*
 * Simulates particles in the node's own space and turns them into world positions only when
 * drawing. Play sends out the burst and starts the steady flow; Update then moves what is in
 * flight, emits what the rate has earned, and raises Finished once this emitter and its child
 * emitters have nothing left. Play, Stop and Clear are passed on to the active child emitters,
 * which pass them on in turn.
 */
#include "Engine/Particles/ParticleEmitter.h"

#include "Engine/Core/CosmeticRandom.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Painter.h"

namespace Zorvala {
namespace {

// A fluttering sprite never gets so thin that it vanishes.
constexpr float kThinnestFlutter = 0.15f;

// Counterclockwise from the X axis: straight up, (0, 1), gives 90.
float DegreesOf(Vec3 direction) {
    return std::atan2(direction.Y, direction.X) / kDegreesToRadians;
}

Vec3 CentreOf(const Node& node) {
    return node.TransformPoint(node.LocalRect().Center());
}

}  // namespace

ZORVALA_COMPONENT(ParticleEmitter);

void ParticleEmitter::DeclareFields(Fields& fields) {
    Graphic::DeclareFields(fields);
    Settings.ReadFrom(fields);
    fields.Optional("autoplay", _autoplay);
    fields.Optional("attractor", _attractor);
}

void ParticleEmitter::Play() {
    if (IsDestroyed()) return;
    // With nothing in flight, movement made since the last run must not shift the new particles.
    // Those still flying need the old position for their next trail shift.
    if (_particles.empty()) _lastWorldPosition = GetNode()->WorldPosition();
    _isEmitting = Settings.Rate > 0;
    // Set even if nothing is emitted, so that an Update still raises Finished for an empty effect.
    _owesFinished = true;
    _emittingTime = 0;
    Emit(Settings.Burst);
    for (const auto& child : ChildEmitters()) child->Play();
}

void ParticleEmitter::Stop() {
    _isEmitting = false;
    for (const auto& child : ChildEmitters()) child->Stop();
}

// Unlike Stop it also drops the debt of Finished, so a cleared effect ends without raising it.
// Disabling the emitter comes here as well.
void ParticleEmitter::Clear() {
    _isEmitting = _owesFinished = false;
    _particles.clear();
    for (const auto& child : ChildEmitters()) child->Clear();
}

bool ParticleEmitter::IsPlaying() const {
    return _isEmitting || !_particles.empty() ||
           std::ranges::any_of(ChildEmitters(), [](const auto& child) { return child->IsPlaying(); });
}

// Looks at direct children only; deeper emitters are reached through the emitters in between.
std::vector<Ref<ParticleEmitter>> ParticleEmitter::ChildEmitters() const {
    std::vector<Ref<ParticleEmitter>> emitters;
    for (const auto& child : GetNode()->Children()) {
        if (auto emitter = child->GetComponent<ParticleEmitter>(); emitter && child->IsActive())
            emitters.push_back(emitter);
    }
    return emitters;
}

void ParticleEmitter::OnEnable() {
    if (_autoplay) Play();
}

void ParticleEmitter::OnDisable() {
    Clear();
}

void ParticleEmitter::Update() {
    if (!_owesFinished) return;
    MoveParticles(Time::Delta());
    // Comes after the move, so new particles are first drawn at their starting place, with age 0.
    if (_isEmitting) EmitOverTime(Time::Delta());
    if (IsPlaying()) return;
    // Cleared before the event, so that a handler may call Play again without its new debt being
    // lost.
    _owesFinished = false;
    Finished();
}

void ParticleEmitter::EmitOverTime(float seconds) {
    // Fractions are carried over: at a rate of 6 and steps of 0.25 seconds, 1.5 are owed, 1 is
    // sent, and the next step has 2 to send.
    _particlesOwed += Settings.Rate * seconds;
    const int count = FloorToInt(_particlesOwed);
    _particlesOwed -= count;
    Emit(count);
    _emittingTime += seconds;
    if (Settings.Duration > 0 && _emittingTime >= Settings.Duration) _isEmitting = false;
}

// Once kMostParticles are in flight the rest of the count is dropped, not put off.
void ParticleEmitter::Emit(int count) {
    Random& random = World::Get<CosmeticRandom>();
    const auto draw = [&](FloatRange range) { return random.Range(range.Min, range.Max); };
    const Rect area = GetNode()->LocalRect();

    for (int i = 0; i < count && _particles.size() < kMostParticles; ++i) {
        // Each particle of a burst takes its own sector of the fan, so that a few still look even.
        const float fan = (i + random.Value()) / count - 0.5f;
        const float angle = (Settings.Direction + Settings.Spread * fan) * kDegreesToRadians;
        // Sine and cosine are swapped from the usual order so that 0 points up and 90 to the
        // right. With a spread of 360 around 0, the first of four particles gets an angle between
        // -180 and -90.
        const Vec3 heading{std::sin(angle), std::cos(angle)};
        _particles.push_back({
            .Position =
                Vec3{draw({area.Min.X, area.Max.X}), draw({area.Min.Y, area.Max.Y})} + heading * draw(Settings.Radius),
            .Velocity = heading * draw(Settings.StartSpeed),
            .Lifetime = draw(Settings.Lifetime),
            .Size = draw(Settings.StartSize),
            .Angle = draw(Settings.Angle),
            .Spin = draw(Settings.Spin),
            .Variant = random.Value(),
            .Tint = Settings.Colors.empty() ? Zorvala::Color() : random.Pick(Settings.Colors),
        });
    }
}

void ParticleEmitter::MoveParticles(float seconds) {
    Vec3 shift = Settings.Velocity * seconds;
    if (Settings.Trail) {
        // Gives the node's former place as seen from where it is now. If an unturned, unscaled
        // node moves 10 to the right, the shift is -10 and the particles stay put in the world.
        shift += GetNode()->InverseTransformPoint(std::exchange(_lastWorldPosition, GetNode()->WorldPosition()));
    }
    // Exponential, so the loss does not depend on the frame rate: a drag of 1 leaves about 37% of
    // the speed after a second. The shift is not slowed.
    const float keptSpeed = std::exp(-Settings.Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * keptSpeed + Settings.Force * seconds;
        particle.Position += particle.Velocity * seconds + shift;
    }
    // Keeps the life fraction in Draw below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleEmitter::Draw(Painter& painter) {
    if (_particles.empty() || Settings.Sprites.empty()) return;
    const Affine toWorld = GetNode()->LocalToWorld();
    const float scale = toWorld.AxisX.Length();
    const std::optional<Vec3> attractor = _attractor ? std::optional(CentreOf(*_attractor.Lock())) : std::nullopt;

    for (const Particle& particle : _particles) {
        // Variant must stay below 1 to give a valid index; 0.5 with three sprites picks index 1.
        const auto& sprite = Settings.Sprites[static_cast<size_t>(particle.Variant * Settings.Sprites.size())];
        if (!sprite) continue;
        const float life = particle.Age / particle.Lifetime;

        Vec3 position = toWorld.Point(particle.Position);
        if (attractor) position = Lerp(position, *attractor, Settings.Attraction(life));

        // Scales by width: a 64 by 32 sprite at size 48 is drawn 48 by 24, before the curve and
        // the node's scale.
        Vec2 size = sprite->Size * (particle.Size * Settings.SizeCurve(life) * scale / sprite->Size.X);
        if (Settings.Flutter > 0) {
            size.X *= std::max(kThinnestFlutter,
                               std::abs(std::cos((particle.Age * Settings.Flutter + particle.Variant) * kPi)));
        }

        float degrees = particle.Angle + particle.Spin * particle.Age;
        // The direction includes the shared drift and the node's rotation, but not the pull of the
        // attractor.
        if (Settings.Align) degrees += DegreesOf(toWorld.Direction(particle.Velocity + Settings.Velocity));

        const Zorvala::Color tint = particle.Tint * Color();
        painter.DrawBillboard(*sprite, position, size, degrees, tint.WithAlpha(tint.A * Settings.AlphaCurve(life)));
    }
}

}  // namespace Zorvala
