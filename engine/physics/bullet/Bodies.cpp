#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine {

namespace {

constexpr int AllGroups = btBroadphaseProxy::AllFilter;
// Below this speed a body counts as still, and below this spin or the spin at
// which its material turns at that speed about its centre (for its radius of
// gyration), whichever is more: a head rolling at half a radian a second is as
// still as a crate. Bullet's stillness before sleep is set to SleepDelay.
constexpr float SleepSpeed = 0.1f;
constexpr float SleepSpin = 0.1f;

constexpr float Pi = 3.14159265358979f;

float ShapeVolume(const ColliderGeometry& g) {
    const float sphere = 4.0f / 3.0f * Pi * g.Radius * g.Radius * g.Radius;
    switch (g.Kind) {
        case ShapeKind::Box:
            return 8 * g.HalfExtents.x * g.HalfExtents.y * g.HalfExtents.z;
        case ShapeKind::Sphere:
            return sphere;
        case ShapeKind::Capsule:
            return sphere + Pi * g.Radius * g.Radius * 2 * g.HalfLength;
        case ShapeKind::Mesh:
            break;
    }
    return 0;
}

// Our drag scales velocity by 1 / (1 + drag·dt) per step; Bullet by (1 - damping)^dt.
float DampingFor(float drag) {
    const float dt = Time::FixedStep;
    return 1 - std::pow(1 + std::max(0.0f, drag) * dt, -1 / dt);
}

// The centre of a collider's shape relative to a body's object frame.
Vec3 CentreIn(const Placement& frame, const ColliderEntry& child) {
    return frame.ToLocal(child.At.ToWorld(child.Geometry.Center));
}

btTransform ChildTransform(const Placement& frame, Vec3 centreOfMass, const ColliderEntry& child) {
    return ToBullet(CentreIn(frame, child) - centreOfMass,
                    glm::inverse(frame.Rotation) * child.At.Rotation);
}

// Volume-weighted centre of the children and their inertia about it per kilogram of
// body, in the body's frame. Products of inertia are dropped: Bullet takes a diagonal.
void MassDistribution(const Placement& frame, const std::vector<ColliderEntry*>& children,
                      Vec3& centre, Vec3& unitInertia) {
    float total = 0;
    Vec3 weighted{0};
    for (const ColliderEntry* child : children) {
        const float volume = ShapeVolume(child->Geometry);
        total += volume;
        weighted += CentreIn(frame, *child) * volume;
    }
    centre = Vec3(0);
    unitInertia = Vec3(0.1f);  // a half-metre ball's, for bodies of no volume
    if (total <= 0) return;
    centre = weighted / total;
    glm::mat3 inertia(0);
    for (const ColliderEntry* child : children) {
        const float share = ShapeVolume(child->Geometry) / total;
        btVector3 local;
        child->Built.Shape->calculateLocalInertia(share, local);
        const glm::mat3 turn = glm::mat3_cast(glm::inverse(frame.Rotation) * child->At.Rotation);
        glm::mat3 own(0);
        for (int axis = 0; axis < 3; ++axis) own[axis][axis] = local[axis];
        own = turn * own * glm::transpose(turn);
        const Vec3 d = CentreIn(frame, *child) - centre;
        inertia += own + share * (glm::dot(d, d) * glm::mat3(1) - glm::outerProduct(d, d));
    }
    unitInertia = {inertia[0][0], inertia[1][1], inertia[2][2]};
}

void ApplyMotionType(BodyEntry& entry) {
    btRigidBody& body = *entry.Body;
    const int kinematic = btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(entry.Kinematic ? body.getCollisionFlags() | kinematic
                                           : body.getCollisionFlags() & ~kinematic);
    body.forceActivationState(entry.Kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0);
}

void ApplyMass(BodyEntry& entry) {
    // Bullet's kinematic bodies have no mass, or the solver would push them; nor
    // have frozen ones, which Bullet then holds as static.
    const float mass = entry.Kinematic || entry.Frozen ? 0 : entry.Mass;
    entry.Body->setMassProps(mass, ToBullet(entry.UnitInertia * mass));
    entry.Body->updateInertiaTensor();
    const Vec3 inertia = entry.UnitInertia;
    const float gyration = std::sqrt((inertia.x + inertia.y + inertia.z) / 3);
    entry.Body->setSleepingThresholds(SleepSpeed,
                                      std::max(SleepSpin, SleepSpeed / std::max(gyration, 1e-3f)));
}

void ApplyDamping(BodyEntry& entry) {
    entry.Body->setDamping(DampingFor(entry.Drag), DampingFor(entry.AngularDrag));
}

void ApplyGravity(BodyEntry& entry, Vec3 gravity) {
    entry.Body->setGravity(ToBullet(entry.UseGravity ? gravity : Vec3(0)));
}

}  // namespace

void PhysicsSimulation::ReadBody(BodyEntry& entry, SyncKind kind) {
    if (entry.ShapeDirty) {
        RebuildBody(entry);
    } else if (entry.Moved) {
        if (entry.Reparented) m_BodyWatch.Watch(entry.Watch, entry.Component->GetObject(), nullptr);
        FollowTransform(entry);
        Rescale(entry);
    }
    entry.Moved = entry.Reparented = false;
    if (entry.FilterDirty) {
        Readd(*entry.Body);
        entry.FilterDirty = false;
    }
    if (kind == SyncKind::Step) {
        ApplyAuthored(entry);
        ApplyPushes(entry);
    }
}

void PhysicsSimulation::Rescale(BodyEntry& entry) {
    // The colliders are watched up to their body, so its own scale reaches them only here.
    const Vec3 scale = FrameOf(entry).Frame.Scale;
    if (NearlySameScale(scale, entry.Scale)) return;
    entry.SetScale(scale);
    for (ColliderEntry* child : entry.Children) {
        if (!child) continue;
        child->Moved = true;
        ReadCollider(*child);
    }
    if (entry.ShapeDirty) RebuildBody(entry);
}

void PhysicsSimulation::RebuildBody(BodyEntry& entry) {
    Rigidbody& rigidbody = *entry.Component;
    Object& object = rigidbody.GetObject();
    DropConstraintsOf(entry);
    if (entry.Body) m_World->removeRigidBody(entry.Body.get());

    // Hierarchy order, so that the same scene always gives the same compound.
    entry.Children.clear();
    for (Collider* collider : object.GetComponentsInChildren<Collider>()) {
        ColliderEntry* child = collider->m_Entry;
        if (!child || child->Body != &entry || !child->InCompound) continue;
        child->ChildIndex = static_cast<int>(entry.Children.size());
        child->At = WorldPlacement(collider->GetTransform());
        entry.Children.push_back(child);
    }
    const Placement frame = WorldPlacement(object.GetTransform());
    entry.SetScale(frame.Scale);
    Vec3 centre;
    MassDistribution(frame, entry.Children, centre, entry.UnitInertia);
    rigidbody.m_LocalCenterOfMass = centre;

    // The children's bounds tree lets casts and contacts skip the limbs they miss;
    // limbs are placed seldom enough (PlaceLimbs) for its upkeep to pay.
    auto compound = std::make_unique<BodyCompound>(true, static_cast<int>(entry.Children.size()));
    for (const ColliderEntry* child : entry.Children)
        compound->addChildShape(ChildTransform(frame, centre, *child), child->Built.Shape.get());
    auto body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(0, nullptr, compound.get()));
    const btTransform pose = ToBullet(frame.ToWorld(centre), frame.Rotation);
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    body->setUserPointer(&entry);
    body->setUserIndex(BodyTag);
    body->setCollisionFlags(body->getCollisionFlags() |
                            btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    entry.Body = std::move(body);
    entry.Compound = std::move(compound);
    entry.Frozen = false;
    for (ColliderEntry* child : entry.Children) NotePlaced(entry, *child);

    entry.Mass = rigidbody.EffectiveMass();
    entry.Drag = rigidbody.Drag;
    entry.AngularDrag = rigidbody.AngularDrag;
    entry.Kinematic = rigidbody.Kinematic;
    entry.UseGravity = rigidbody.UseGravity;
    ApplyMotionType(entry);
    ApplyMass(entry);
    ApplyDamping(entry);
    ApplyGravity(entry, m_Gravity);
    if (!entry.Kinematic) {
        entry.Body->setLinearVelocity(ToBullet(rigidbody.m_Velocity));
        entry.Body->setAngularVelocity(ToBullet(rigidbody.m_AngularVelocity));
    }
    m_World->addRigidBody(entry.Body.get(), AllGroups, AllGroups);
    m_BodyWatch.Watch(entry.Watch, object, nullptr);
    ++entry.Revision;
    entry.ShapeDirty = false;
    entry.FilterDirty = false;
}

void PhysicsSimulation::MoveChild(ColliderEntry& child) {
    // A collider moving within its body, such as an animated limb.
    PlaceChild(child);
    MarkBoundsDirty(*child.Body);
}

void PhysicsSimulation::MarkBoundsDirty(BodyEntry& body) {
    // Several limbs of one body move together; its bounds are worked out once.
    if (body.BoundsDirty) return;
    body.BoundsDirty = true;
    m_BoundsDirty.push_back(&body);
}

void PhysicsSimulation::PlaceChild(ColliderEntry& child) {
    BodyEntry& body = *child.Body;
    if (body.ShapeDirty || child.ChildIndex < 0) return;
    // The body's frame is worked out once a sync for all its limbs.
    body.Compound->updateChildTransform(
        child.ChildIndex,
        ChildTransform(FrameOf(body).Frame, body.Component->m_LocalCenterOfMass, child), false);
    NotePlaced(body, child);
}

void PhysicsSimulation::NotePlaced(BodyEntry& body, ColliderEntry& child) {
    const Transform& transform = *child.Pose;
    child.Placed.Position = transform.LocalPosition();
    child.Placed.Rotation = transform.LocalRotation();
    child.Placed.Scale = transform.LocalScale();
    child.Built.Shape->getAabb(body.Compound->getChildTransform(child.ChildIndex), child.Placed.Low,
                               child.Placed.High);
}

void PhysicsSimulation::PlaceLimbs(BodyEntry& body) {
    body.LimbsPending = false;
    for (ColliderEntry* child : body.Children) {
        if (!child || !child->Moved) continue;
        child->Moved = false;
        child->At = WorldPlacement(*child->Pose);
        PlaceChild(*child);
    }
    // Tight again for the next bounding; the broadphase keeps the looser bounds until then.
    Bound(body);
}

void PhysicsSimulation::Bound(BodyEntry& body) {
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (const ColliderEntry* child : body.Children) {
        if (!child) continue;
        const float drift = child->Moved ? child->Drift : 0;
        low.setMin(child->Placed.Low - btVector3(drift, drift, drift));
        high.setMax(child->Placed.High + btVector3(drift, drift, drift));
    }
    body.Compound->SetLocalBounds(low, high);
}

const BodyEntry& PhysicsSimulation::FrameOf(BodyEntry& body) {
    if (body.FrameSync != m_SyncCount) {
        body.Frame = WorldPlacement(body.Component->GetTransform());
        body.FrameSync = m_SyncCount;
    }
    return body;
}

void PhysicsSimulation::FollowTransform(BodyEntry& entry) {
    const Rigidbody& rigidbody = *entry.Component;
    const Placement at = FrameOf(entry).Frame;
    btRigidBody& body = *entry.Body;
    const btTransform pose = ToBullet(at.ToWorld(rigidbody.m_LocalCenterOfMass), at.Rotation);
    body.setWorldTransform(pose);
    // A kinematic body keeps its previous pose there, so Bullet derives its velocity.
    if (!entry.Kinematic) {
        body.setInterpolationWorldTransform(pose);
        body.updateInertiaTensor();
        Wake(entry);
    }
    // A body whose children moved too is bounded once, after them.
    if (!entry.BoundsDirty) m_World->updateSingleAabb(&body);
}

void PhysicsSimulation::ApplyAuthored(BodyEntry& entry) {
    Rigidbody& rigidbody = *entry.Component;
    btRigidBody& body = *entry.Body;
    if (rigidbody.Kinematic != entry.Kinematic) {
        entry.Kinematic = rigidbody.Kinematic;
        entry.Frozen = false;
        ApplyMotionType(entry);
        ApplyMass(entry);
        // Handed over where it stands, at rest; a velocity set since counts.
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        if (!rigidbody.m_VelocitySet) rigidbody.m_Velocity = rigidbody.m_AngularVelocity = Vec3(0);
        // Kinematic and static pairs are filtered out in the broadphase.
        Readd(body);
    }
    if (rigidbody.EffectiveMass() != entry.Mass) {
        entry.Mass = rigidbody.EffectiveMass();
        ApplyMass(entry);
    }
    if (rigidbody.Drag != entry.Drag || rigidbody.AngularDrag != entry.AngularDrag) {
        entry.Drag = rigidbody.Drag;
        entry.AngularDrag = rigidbody.AngularDrag;
        ApplyDamping(entry);
    }
    if (rigidbody.UseGravity != entry.UseGravity) {
        entry.UseGravity = rigidbody.UseGravity;
        ApplyGravity(entry, m_Gravity);
        Wake(entry);
    }
}

void PhysicsSimulation::ApplyPushes(BodyEntry& entry) {
    Rigidbody& rigidbody = *entry.Component;
    btRigidBody& body = *entry.Body;
    if (!entry.Kinematic) {
        const bool pushed = rigidbody.m_VelocitySet || rigidbody.m_WakeRequested ||
                            rigidbody.m_PendingVelocityChange != Vec3(0) ||
                            rigidbody.m_PendingAngularVelocityChange != Vec3(0) ||
                            rigidbody.m_PendingAngularImpulse != Vec3(0);
        if (pushed) Wake(entry);
        if (rigidbody.m_SleepRequested && !pushed && !entry.Frozen) Freeze(entry);
        if (rigidbody.m_VelocitySet) {
            body.setLinearVelocity(ToBullet(rigidbody.m_Velocity));
            body.setAngularVelocity(ToBullet(rigidbody.m_AngularVelocity));
        }
        body.setLinearVelocity(body.getLinearVelocity() +
                               ToBullet(rigidbody.m_PendingVelocityChange));
        body.setAngularVelocity(body.getAngularVelocity() +
                                ToBullet(rigidbody.m_PendingAngularVelocityChange));
        body.applyTorqueImpulse(ToBullet(rigidbody.m_PendingAngularImpulse));
    }
    rigidbody.m_VelocitySet = rigidbody.m_WakeRequested = rigidbody.m_SleepRequested = false;
    rigidbody.m_PendingVelocityChange = rigidbody.m_PendingAngularVelocityChange = Vec3(0);
    rigidbody.m_PendingAngularImpulse = Vec3(0);

    // Velocities as the step begins, for contacts. Bullet works a kinematic body's
    // out from its pose change as the step begins and keeps it (VelocityAt).
    if (!entry.Kinematic) {
        entry.StepVelocity = FromBullet(body.getLinearVelocity());
        entry.StepAngularVelocity = FromBullet(body.getAngularVelocity());
        entry.StepCenterOfMass = FromBullet(body.getCenterOfMassPosition());
    }
    entry.AwakeAtStep = body.isActive();
}

void PhysicsSimulation::WriteBack() {
    for (auto& entry : m_Bodies) {
        Rigidbody& rigidbody = *entry->Component;
        const btRigidBody& body = *entry->Body;
        // Still for the sleep delay: asleep, whatever its island does.
        if (!entry->Kinematic && !entry->Frozen && !entry->TouchesKinematic &&
            (body.getActivationState() == ISLAND_SLEEPING ||
             body.getDeactivationTime() > gDeactivationTime))
            Freeze(*entry);
        entry->TouchesKinematic = false;
        rigidbody.m_Velocity = FromBullet(body.getLinearVelocity());
        rigidbody.m_AngularVelocity = FromBullet(body.getAngularVelocity());
        rigidbody.m_Sleeping = body.getActivationState() == ISLAND_SLEEPING;
        if (entry->Kinematic || !(entry->AwakeAtStep || body.isActive())) continue;
        const btTransform& pose = body.getWorldTransform();
        const Quat rotation = FromBullet(pose.getRotation());
        rigidbody.GetTransform().SetPositionAndRotation(
            FromBullet(pose.getOrigin()) - rotation * rigidbody.m_LocalCenterOfMass, rotation);
        m_BodyWatch.Accept(entry->Watch);
        // Queries between steps read the broadphase bounds, and so does the next step;
        // only the bodies the step moved have new ones.
        m_World->updateSingleAabb(entry->Body.get());
    }
    m_World->NoteBoundsFresh();
}

void PhysicsSimulation::Freeze(BodyEntry& entry) {
    btRigidBody& body = *entry.Body;
    entry.Frozen = true;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    ApplyMass(entry);
    body.forceActivationState(ISLAND_SLEEPING);
}

void PhysicsSimulation::Wake(BodyEntry& entry) {
    if (!entry.Frozen) {
        entry.Body->activate(true);
        return;
    }
    // A frozen body is in no island, so what its joints hold wakes with it here.
    entry.Frozen = false;
    std::vector<BodyEntry*> thawing{&entry};
    while (!thawing.empty()) {
        BodyEntry& body = *thawing.back();
        thawing.pop_back();
        ApplyMass(body);
        body.Body->activate(true);
        for (const auto& joint : m_Joints) {
            if (!joint->Constraint) continue;
            BodyEntry* other = joint->A == &body ? joint->B : joint->B == &body ? joint->A : nullptr;
            if (!other || !other->Frozen) continue;
            other->Frozen = false;
            thawing.push_back(other);
        }
    }
}

void PhysicsSimulation::Wake(const btCollisionObject& object) {
    if (object.getUserIndex() == BodyTag)
        Wake(*static_cast<BodyEntry*>(object.getUserPointer()));
}

}  // namespace Engine
