#pragma once

#include "Engine/Scene/Component.h"

class b2World;

namespace Zorvala {

/// A flat world of its own for the RigidBodies below its node, stepped at the fixed rate while it is active.
/// The bodies live in their parents' units, so the whole space can be moved or scaled without stirring them.
class PhysicsSpace : public Component {
public:
    PhysicsSpace();
    void DeclareFields(Fields& fields) override;

private:
    friend class RigidBody;
    class Simulation;

    void FixedUpdate() override;
    std::shared_ptr<b2World> Box2D() const;

    std::shared_ptr<Simulation> _simulation;
    Vec2 _gravity{0, -2000};
    float _unitsPerMeter = 100;
};

}  // namespace Zorvala
