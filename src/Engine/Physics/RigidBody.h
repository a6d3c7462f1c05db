#pragma once

#include "Engine/Scene/Component.h"

class b2Body;
class b2World;
struct b2Vec2;

namespace Zorvala {

/// A dynamic body moves its node. A kinematic one follows its node and pushes the others; a static one stays put.
ZORVALA_ENUM(BodyType, Dynamic, Kinematic, Static);
/// Each takes its size from the node's rectangle. A `Ring` is the inside of an ellipse: a wall that keeps bodies in.
ZORVALA_ENUM(BodyShape, Circle, Box, Ring);

/// A body in the nearest PhysicsSpace above it, at its node's local position. It takes part while its node is active.
/// Bodies collide when they are on the same `layer`, or when either is on layer 0.
class RigidBody : public Component {
public:
    static constexpr int kLastLayer = 15;

    void DeclareFields(Fields& fields) override;

    Vec2 Velocity() const;
    void SetVelocity(Vec2 unitsPerSecond);
    /// Anticlockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void SetPosition(Vec2 position);

    // A kick is given as the change of speed that it makes, whatever the body's size.
    void AddImpulse(Vec2 unitsPerSecond) { SetVelocity(Velocity() + unitsPerSecond); }
    void AddTorqueImpulse(float degreesPerSecond) { SetAngularVelocity(AngularVelocity() + degreesPerSecond); }

    /// Raised after the step in which it began to touch another body.
    Event<Ref<RigidBody>> Collided;

private:
    friend class PhysicsSpace;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void AddShape();
    void AddHinge();
    void BeforeStep();
    void AfterStep();
    void FollowNode();
    b2Vec2 ToMeters(Vec2 units) const;

    BodyType _type = BodyType::Dynamic;
    BodyShape _shape = BodyShape::Circle;
    int _layer = 0;
    float _bounciness = 0.2f;
    float _friction = 0.3f;
    float _angularDrag = 0.5f;
    /// Pins the body at its node's pivot, to swing this many degrees either way and spring back.
    std::optional<float> _hingeLimit;
    float _springHertz = 5;

    std::shared_ptr<b2World> _world;
    b2Body* _body = nullptr;
    b2Body* _hingePost = nullptr;
    float _unitsPerMeter = 1;
};

}  // namespace Zorvala
