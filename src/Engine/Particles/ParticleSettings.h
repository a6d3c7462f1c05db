#pragma once

#include "Engine/Layout/Fields.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Curve.h"

namespace Zorvala {

/// A span from which each particle draws its own value. In a layout, "min max" or one number.
struct FloatRange {
    float Min = 0;
    float Max = 0;
};

void ReadField(const FieldValue& value, FloatRange& field);

/// What an emitter sends out and how it moves, in the units of its node, degrees and seconds.
struct ParticleSettings {
    void ReadFrom(Fields& fields);

    /// Each particle picks one sprite and one colour.
    std::vector<Ref<Sprite>> Sprites;
    std::vector<Color> Colors;

    /// Particles at the moment of playing.
    int Burst = 0;
    /// Particles a second, for `Duration` or, when that is 0, until stopped.
    float Rate = 0;
    float Duration = 0;

    FloatRange Lifetime{1, 1};
    /// The width; the height keeps the sprite's shape.
    FloatRange StartSize{48, 48};
    FloatRange StartSpeed;
    /// Clockwise from straight up, and the width of the fan around it.
    float Direction = 0;
    float Spread = 360;
    /// Particles start anywhere in the node's rectangle, and this far out along their direction.
    FloatRange Radius;

    /// Added to each particle's own velocity for its whole life.
    Vec3 Velocity;
    /// An acceleration, such as gravity.
    Vec3 Force;
    /// The share of its speed that a particle loses a second, continuously.
    float Drag = 0;

    FloatRange Angle;
    FloatRange Spin;
    /// Points the sprite's right side the way it flies.
    bool Align = false;
    /// Turns over this many times a second, like paper or a coin.
    float Flutter = 0;
    /// Leaves the particles behind when the node moves.
    bool Trail = false;

    // Over a particle's life.
    Curve SizeCurve = Curve::Constant(1);
    Curve AlphaCurve{{{0.6f, 1}, {1, 0}}};
    /// How far it has been drawn to the attractor.
    Curve Attraction = Ease::InCubic;
};

}  // namespace Zorvala
