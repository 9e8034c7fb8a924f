/*
 * Keeps one Bullet constraint in line with each joint component. ReadJoint looks up the entries of
 * the two bodies, compares them and their revisions with those of the last build, and calls
 * RebuildJoint when something differs. Park then takes the constraint out of the world while all
 * it holds is frozen. The attachment frames are captured once, relative to the objects, and
 * shifted to the centres of mass at every build, so a new centre of mass does not move the
 * attachment.
 */
#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include "engine/core/Object.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine {

namespace {

// Twist axis as X, swing axis as Y, in the joint object's space.
Quat JointBasis(const Joint& joint) {
    const auto* coneTwist = dynamic_cast<const ConeTwistJoint*>(&joint);
    if (!coneTwist) return IdentityRotation;
    Vec3 twist = SafeNormalize(coneTwist->Axis);
    if (twist == Vec3(0)) twist = Axis::Right;
    // Takes the part along the twist axis out of the swing axis, so the two are perpendicular:
    // twist (1,0,0) and swing (1,1,0) give (0,1,0). A swing axis parallel to the twist leaves
    // nothing, and the fallback below picks one.
    Vec3 swing =
        SafeNormalize(coneTwist->SwingAxis - twist * glm::dot(coneTwist->SwingAxis, twist));
    // Up serves as the helper axis unless the twist lies within about 26 degrees of it (|y| of 0.9
    // or more), where the cross product would shrink towards zero.
    if (swing == Vec3(0))
        swing =
            SafeNormalize(glm::cross(std::abs(twist.y) < 0.9f ? Axis::Up : Axis::Forward, twist));
    // The third column is the cross product of the first two, which makes the matrix a proper
    // rotation that quat_cast can convert.
    return glm::quat_cast(glm::mat3(twist, swing, glm::cross(twist, swing)));
}

// Carries no scale, so RebuildJoint multiplies the anchor by the object's world scale itself.
btTransform ObjectPose(const Object& object) {
    const Transform& t = object.GetTransform();
    return ToBullet(t.Position(), t.Rotation());
}

// From an object's frame to its body's centre-of-mass frame.
btTransform InBodyFrame(const BodyEntry& body, const btTransform& inObject) {
    // A pure shift, as both frames share their axes: with the centre of mass at (0,1,0), an anchor
    // at (0,3,0) becomes (0,2,0).
    return btTransform(btQuaternion::getIdentity(),
                       ToBullet(-body.Component->LocalCenterOfMass())) *
           inObject;
}

std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& a,
                                                  btRigidBody& b, const btTransform& inA,
                                                  const btTransform& inB) {
    const auto* coneTwist = dynamic_cast<const ConeTwistJoint*>(&joint);
    // Every joint that is not a cone twist is held rigidly.
    if (!coneTwist) return std::make_unique<btFixedConstraint>(a, b, inA, inB);
    auto constraint = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
    // Bullet's first swing span turns about the frame's Z, the second about its Y.
    constraint->setLimit(glm::radians(coneTwist->SwingLimit2), glm::radians(coneTwist->SwingLimit1),
                         glm::radians(coneTwist->TwistLimit));
    return constraint;
}

}  // namespace

void PhysicsSimulation::ReadJoint(JointEntry& entry) {
    const Joint& joint = *entry.Component;
    // Every joint is read every step: the body on its object is looked up again
    // only while there is none.
    if (!entry.Own.Get()) entry.Own = joint.GetObject().GetComponent<Rigidbody>();
    const Rigidbody* own = entry.Own.Get();
    BodyEntry* a = own ? own->m_Entry : nullptr;
    const Rigidbody* connected = joint.ConnectedBody.Get();
    BodyEntry* b = connected ? connected->m_Entry : nullptr;
    // A joint needs an entry for its own body and a different one at the other end. An unset
    // ConnectedBody means the world, but one that is set and has no entry holds nothing.
    const bool holds = a && a != b && (b || !joint.ConnectedBody.IsSet());
    const bool same = entry.A == a && entry.B == b && entry.RevisionA == (a ? a->Revision : 0) &&
                      entry.RevisionB == (b ? b->Revision : 0);
    // Comparing bodies alone is not enough: when a joint to the world starts naming a body without
    // an entry, b stays null and `same` stays true, yet the constraint has to go.
    if (!same || (entry.Constraint != nullptr) != holds)
        RebuildJoint(entry, holds ? a : nullptr, holds ? b : nullptr);
    if (entry.Constraint) Park(entry, entry.A->Frozen && (!entry.B || entry.B->Frozen));
}

void PhysicsSimulation::Park(JointEntry& entry, bool parked) {
    if (entry.Parked == parked) return;
    entry.Parked = parked;
    if (parked) {
        m_World->removeConstraint(entry.Constraint.get());
    } else {
        m_World->addConstraint(entry.Constraint.get(), entry.B != nullptr);
    }
}

void PhysicsSimulation::ReleaseConstraint(JointEntry& entry) {
    if (!entry.Constraint) return;
    // A parked constraint is already out of the world. Parked is cleared because RebuildJoint adds
    // the next constraint to the world directly.
    if (!entry.Parked) m_World->removeConstraint(entry.Constraint.get());
    entry.Parked = false;
    // What the joint held may sleep where it hung; it falls once let go.
    for (const btRigidBody* body :
         {&entry.Constraint->getRigidBodyA(), &entry.Constraint->getRigidBodyB()})
        Wake(*body);
    entry.Constraint.reset();
}

void PhysicsSimulation::RebuildJoint(JointEntry& entry, BodyEntry* a, BodyEntry* b) {
    ReleaseConstraint(entry);
    entry.A = a;
    entry.B = b;
    entry.RevisionA = a ? a->Revision : 0;
    entry.RevisionB = b ? b->Revision : 0;
    if (!a) return;
    const Joint& joint = *entry.Component;
    // InA is relative to the joint's object, InB to the connected object or, without one, to the
    // world. The anchor is in unscaled object units: (0,1,0) on an object of scale 2 lies at
    // (0,2,0).
    if (!entry.FramesCaptured) {
        const Object& object = joint.GetObject();
        const btTransform objectPose = ObjectPose(object);
        const Vec3 scale = WorldPlacement(object.GetTransform()).Scale;
        const btTransform frame = objectPose * ToBullet(joint.Anchor * scale, JointBasis(joint));
        entry.InA = objectPose.inverse() * frame;
        entry.InB = b ? ObjectPose(b->Component->GetObject()).inverse() * frame : frame;
        entry.FramesCaptured = true;
    }
    // Bullet's shared fixed body sits at the world origin, so a world-space InB serves as its
    // local frame unchanged.
    btRigidBody& bodyB = b ? *b->Body : btTypedConstraint::getFixedBody();
    const btTransform inB = b ? InBodyFrame(*b, entry.InB) : entry.InB;
    entry.Constraint = MakeConstraint(joint, *a->Body, bodyB, InBodyFrame(*a, entry.InA), inB);
    // The flag stops two joined bodies from colliding with each other; a joint to the world has no
    // such pair.
    m_World->addConstraint(entry.Constraint.get(), b != nullptr);
}

}  // namespace Engine
