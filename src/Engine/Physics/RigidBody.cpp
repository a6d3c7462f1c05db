/*
 * Ties a scene node to a Box2D body. Creation builds the body, disabled, in the world of the
 * nearest space above; enabling puts it where the node is and wakes it. BeforeStep hands a
 * kinematic node's pose and the hinge's spring torque to Box2D, and AfterStep copies a dynamic
 * body's pose back to its node. Nodes use units and degrees while Box2D uses meters and radians,
 * so values are converted wherever they cross.
 */
#include "Engine/Physics/RigidBody.h"

#include <box2d/box2d.h>

#include "Engine/Core/Time.h"
#include "Engine/Physics/PhysicsSpace.h"

namespace Zorvala {
namespace {

constexpr int kRingEdges = 32;
constexpr uint16_t kAllLayers = 0xFFFF;
constexpr float kSmallestSize = 1e-3f;
constexpr float kSpringDampingRatio = 0.35f;

b2BodyType ToBox2D(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

/// Clockwise, because a chain is solid only on its right.
std::vector<b2Vec2> RingPoints(b2Vec2 centre, b2Vec2 radii) {
    std::vector<b2Vec2> points;
    for (int i = 0; i < kRingEdges; ++i) {
        // Sine for x and cosine for y start the ring at the top and turn it clockwise: i = 0 gives
        // (0, radii.y) and i = 8 gives (radii.x, 0).
        const float angle = 2 * kPi * i / kRingEdges;
        points.push_back(centre + b2Vec2(radii.x * std::sin(angle), radii.y * std::cos(angle)));
    }
    return points;
}

}  // namespace

ZORVALA_COMPONENT(RigidBody);

void RigidBody::DeclareFields(Fields& fields) {
    fields.Optional("shape", _shape);
    // Set before "type" is read, so that it serves as a ring's default and a type given in the
    // fields still replaces it.
    if (_shape == BodyShape::Ring) _type = BodyType::Static;
    fields.Optional("type", _type);
    fields.Optional("layer", _layer);
    fields.Optional("bounciness", _bounciness);
    fields.Optional("friction", _friction);
    fields.Optional("angularDrag", _angularDrag);
    fields.Optional("hinge", _hingeLimit);
    fields.Optional("spring", _springHertz);
    if (_layer < 0 || _layer > kLastLayer) fields.Fail("layer must be from 0 to " + std::to_string(kLastLayer));
}

void RigidBody::OnCreate() {
    const auto space = GetNode()->GetComponentInParent<PhysicsSpace>();
    if (!space) throw std::logic_error(GetNode()->Path() + " has no PhysicsSpace above it");
    const Vec2 size = GetNode()->Size();
    // Checked before anything is made in the world, so a throw here leaves _body null and no body
    // behind.
    if (std::min(size.X, size.Y) < kSmallestSize) throw std::logic_error(GetNode()->Path() + " needs a size");
    _world = space->Box2D();
    _unitsPerMeter = space->_unitsPerMeter;

    b2BodyDef definition;
    definition.type = ToBox2D(_type);
    definition.angularDamping = _angularDrag;
    // Box2D stops simulating a sleeping body, so a hinged one is kept awake for its spring to act
    // on.
    definition.allowSleep = !_hingeLimit;
    definition.enabled = false;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = _world->CreateBody(&definition);
    // Must come before AddHinge, which takes the body's current position and angle as the hinge's
    // anchor and rest pose.
    FollowNode();
    AddShape();
    if (_hingeLimit) AddHinge();
}

void RigidBody::AddShape() {
    const Rect area = GetNode()->LocalRect();
    const b2Vec2 centre = ToMeters(area.Center());
    const b2Vec2 half = ToMeters(area.Size() / 2);

    b2FixtureDef fixture;
    fixture.density = 1;
    fixture.restitution = _bounciness;
    fixture.friction = _friction;
    // Layer 3 gives 1 << 3 = 0x0008 as both category and mask, which meets another layer 3 body or
    // the 0xFFFF of layer 0, but not layer 4's 0x0010. The masks have 16 bits, hence kLastLayer.
    fixture.filter.categoryBits = fixture.filter.maskBits = _layer == 0 ? kAllLayers : 1 << _layer;

    // The fixture definition only points at its shape, so all three are declared out here to
    // outlive the branches; CreateFixture then makes its own copy.
    b2CircleShape circle;
    b2PolygonShape box;
    b2ChainShape ring;
    if (_shape == BodyShape::Circle) {
        circle.m_p = centre;
        circle.m_radius = half.x;
        fixture.shape = &circle;
    } else if (_shape == BodyShape::Box) {
        box.SetAsBox(half.x, half.y, centre, 0);
        fixture.shape = &box;
    } else {
        ring.CreateLoop(RingPoints(centre, half).data(), kRingEdges);
        fixture.shape = &ring;
    }
    _body->CreateFixture(&fixture);
}

void RigidBody::AddHinge() {
    // A default definition is a static body at the origin. Without a fixture it touches nothing
    // and only gives the joint something fixed to hold.
    const b2BodyDef post;
    _hingePost = _world->CreateBody(&post);

    b2RevoluteJointDef hinge;
    // The joint angle is measured from the pose the body has now, so the limits and the spring are
    // centred on the node's rotation at creation.
    hinge.Initialize(_hingePost, _body, _body->GetPosition());
    hinge.enableLimit = true;
    hinge.upperAngle = std::abs(*_hingeLimit) * kDegreesToRadians;
    hinge.lowerAngle = -hinge.upperAngle;
    _world->CreateJoint(&hinge);
}

void RigidBody::OnEnable() {
    if (!_body) return;
    FollowNode();
    _body->SetEnabled(true);
    _body->SetAwake(true);
}

void RigidBody::OnDisable() {
    if (!_body) return;
    // What lay on this body must notice that it has gone.
    for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    // Comes after the loop, because disabling a body destroys its contacts and with them the list
    // of neighbours to wake.
    _body->SetEnabled(false);
}

void RigidBody::OnDestroy() {
    // Box2D destroys a body's joints along with it, so the hinge needs no call of its own. The
    // world is let go last, as both bodies belong to it.
    if (_body) _world->DestroyBody(std::exchange(_body, nullptr));
    if (_hingePost) _world->DestroyBody(std::exchange(_hingePost, nullptr));
    _world = nullptr;
}

Vec2 RigidBody::Velocity() const {
    return _body ? Vec2{_body->GetLinearVelocity().x, _body->GetLinearVelocity().y} * _unitsPerMeter : Vec2();
}

void RigidBody::SetVelocity(Vec2 unitsPerSecond) {
    if (_body) _body->SetLinearVelocity(ToMeters(unitsPerSecond));
}

float RigidBody::AngularVelocity() const {
    return _body ? _body->GetAngularVelocity() / kDegreesToRadians : 0;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    if (_body) _body->SetAngularVelocity(degreesPerSecond * kDegreesToRadians);
}

// Moves node and body together: with only the node moved, the next AfterStep would put a dynamic
// one back. Z and the velocity are kept.
void RigidBody::SetPosition(Vec2 position) {
    GetNode()->SetLocalPosition({position, GetNode()->LocalPosition().Z});
    if (!_body) return;
    FollowNode();
    _body->SetAwake(true);
}

void RigidBody::BeforeStep() {
    if (_type == BodyType::Kinematic) FollowNode();
    if (!_hingePost) return;

    // This class makes no joint but the hinge, so the head of the list is taken to be it.
    const float angle = static_cast<b2RevoluteJoint*>(_body->GetJointList()->joint)->GetJointAngle();
    const float frequency = 2 * kPi * _springHertz;
    // A damped spring, as an angular acceleration. At 5 Hz the frequency is about 31.4 rad/s, so
    // 0.1 rad off rest pulls back at about 98.7 rad/s², plus the damping.
    const float pull = frequency * (frequency * angle + 2 * kSpringDampingRatio * _body->GetAngularVelocity());
    // Multiplying by the inertia makes the swing the same for light and heavy bodies. Box2D gives
    // it about the body's origin, which is also where the hinge sits.
    _body->ApplyTorque(-pull * _body->GetInertia(), true);
}

void RigidBody::AfterStep() {
    if (_type != BodyType::Dynamic) return;
    const b2Vec2 position = _unitsPerMeter * _body->GetPosition();
    GetNode()->SetLocalPosition({position.x, position.y, GetNode()->LocalPosition().Z});
    GetNode()->SetRotation(_body->GetAngle() / kDegreesToRadians);
}

void RigidBody::FollowNode() {
    _body->SetTransform(ToMeters(GetNode()->LocalPosition().XY()), GetNode()->Rotation() * kDegreesToRadians);
}

b2Vec2 RigidBody::ToMeters(Vec2 units) const {
    return {units.X / _unitsPerMeter, units.Y / _unitsPerMeter};
}

}  // namespace Zorvala
