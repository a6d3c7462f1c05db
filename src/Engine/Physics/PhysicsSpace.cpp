/*
 * Steps a Box2D world at the fixed rate and ties it to the bodies' components. Each step lets the
 * bodies prepare, sets gravity, runs the simulation, lets the bodies take over the outcome, and
 * only then raises the collisions noted on the way.
 */
#include "Engine/Physics/PhysicsSpace.h"

#include <box2d/box2d.h>

#include "Engine/Core/Time.h"
#include "Engine/Physics/RigidBody.h"

namespace Zorvala {
namespace {

constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 3;

RigidBody* OwnerOf(b2Body* body) {
    // The physics library keeps its owner's address as a number.
    return reinterpret_cast<RigidBody*>(body->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

/// Notes the collisions of a step, because nobody may touch the world until the step is over.
class PhysicsSpace::Simulation : public b2ContactListener {
public:
    Simulation() { World.SetContactListener(this); }

    void BeginContact(b2Contact* contact) override {
        RigidBody* first = OwnerOf(contact->GetFixtureA()->GetBody());
        RigidBody* second = OwnerOf(contact->GetFixtureB()->GetBody());
        // Each side with subscribers gets its own entry, itself first. The references keep both
        // bodies alive until the events are raised.
        if (first->Collided.HasSubscribers()) Collisions.emplace_back(first, second);
        if (second->Collided.HasSubscribers()) Collisions.emplace_back(second, first);
    }

    b2World World{b2Vec2_zero};
    std::vector<std::pair<Ref<RigidBody>, Ref<RigidBody>>> Collisions;
};

ZORVALA_COMPONENT(PhysicsSpace);

PhysicsSpace::PhysicsSpace() : _simulation(std::make_shared<Simulation>()) {}

void PhysicsSpace::DeclareFields(Fields& fields) {
    fields.Optional("gravity", _gravity);
    fields.Optional("unitsPerMeter", _unitsPerMeter);
    if (_unitsPerMeter <= 0) fields.Fail("unitsPerMeter must be above 0");
}

std::shared_ptr<b2World> PhysicsSpace::Box2D() const {
    // Shares ownership of the whole simulation, so whoever holds the world also keeps its contact
    // listener alive.
    return {_simulation, &_simulation->World};
}

void PhysicsSpace::FixedUpdate() {
    b2World& world = _simulation->World;
    const auto forEachBody = [&](void (RigidBody::*action)()) {
        // The next body is read after the action, so an action must not destroy the body it runs
        // on.
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
            if (body->IsEnabled() && OwnerOf(body)) (OwnerOf(body)->*action)();
        }
    };

    forEachBody(&RigidBody::BeforeStep);
    // Converted to metres: 980 units at 100 per metre give 9.8.
    world.SetGravity({_gravity.X / _unitsPerMeter, _gravity.Y / _unitsPerMeter});
    world.Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
    forEachBody(&RigidBody::AfterStep);

    // The list is taken out first, so handlers can cause new entries without disturbing this loop.
    for (const auto& [body, other] : std::exchange(_simulation->Collisions, {})) body->Collided(other);
}

}  // namespace Zorvala
