/*
 * Reads an emitter's settings from layout fields, keeping the present value of each one that is
 * not given, and refuses lifetimes that the emitter could not divide by.
 */
#include "Engine/Particles/ParticleSettings.h"

namespace Zorvala {

// Goes through the reader for Vec2, whose X becomes the minimum and Y the maximum. The ends are
// not put in order.
void ReadField(const FieldValue& value, FloatRange& field) {
    Vec2 ends;
    ReadField(value, ends);
    field = {ends.X, ends.Y};
}

void ParticleSettings::ReadFrom(Fields& fields) {
    fields.Optional("sprites", Sprites);
    fields.Optional("colors", Colors);
    fields.Optional("burst", Burst);
    fields.Optional("rate", Rate);
    fields.Optional("duration", Duration);
    fields.Optional("lifetime", Lifetime);
    fields.Optional("startSize", StartSize);
    fields.Optional("speed", StartSpeed);
    fields.Optional("direction", Direction);
    fields.Optional("spread", Spread);
    fields.Optional("radius", Radius);
    fields.Optional("velocity", Velocity);
    fields.Optional("force", Force);
    fields.Optional("drag", Drag);
    fields.Optional("angle", Angle);
    fields.Optional("spin", Spin);
    fields.Optional("align", Align);
    fields.Optional("flutter", Flutter);
    fields.Optional("trail", Trail);
    fields.Optional("sizeCurve", SizeCurve);
    fields.Optional("alphaCurve", AlphaCurve);
    fields.Optional("attraction", Attraction);
    // Checks the smaller end because the two may come in either order: "2 1" passes, "1 0" fails.
    if (std::min(Lifetime.Min, Lifetime.Max) <= 0) fields.Fail("lifetime must be above 0");
}

}  // namespace Zorvala
