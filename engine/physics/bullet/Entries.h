#pragma once
// What the simulation keeps for each enabled collider, rigid body, joint and vehicle.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Handle.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/Placement.h"
#include "engine/physics/bullet/PoseWatchList.h"

namespace Engine {

class Collider;
class Joint;
class PhysicsSimulation;
class Rigidbody;
class Transform;
class Vehicle;
class VehicleWheel;
struct BodyEntry;

// A body's compound, whose bounds are set from outside: from its children's as
// placed, grown for limbs that moved since (PhysicsSimulation::Bound).
class BodyCompound final : public btCompoundShape {
public:
    using btCompoundShape::btCompoundShape;
    void SetLocalBounds(const btVector3& low, const btVector3& high) {
        m_localAabbMin = low;
        m_localAabbMax = high;
    }
};

// Tells apart what a btCollisionObject's user pointer refers to.
enum ObjectTag : int { ColliderTag = 1, BodyTag = 2 };

// A Bullet shape and the mesh data it reads, if any; each part outlives those after it.
struct BuiltShape {
    // Copies of the triangles, as Bullet reads them.
    std::vector<int> MeshIndices;
    std::vector<Vec3> MeshVertices;
    std::unique_ptr<btTriangleIndexVertexArray> MeshData;
    std::unique_ptr<btCollisionShape> MeshShape;  // the unscaled mesh under Shape
    std::unique_ptr<btCollisionShape> Shape;
};

struct ColliderEntry {
    // What a sync reads of every moved collider first, together.
    Collider* Component = nullptr;
    const Transform* Pose = nullptr;  // the collider's transform
    PoseWatchList::Slot Watch;  // up to the body's object when in its compound, else to the root
    BodyEntry* Body = nullptr;  // the attached body, for triggers too
    int ChildIndex = -1;        // in Body's compound; -1 when standalone or not yet placed
    // Since the last sync, or, for a limb whose placement waits (BodyEntry::LimbsPending),
    // since it was last placed.
    bool Moved = false;
    bool Reread = false;  // an authored value changed since the last sync
    bool InCompound = false;
    bool HomeDirty = true;
    bool ShapeDirty = true;
    bool FilterDirty = false;
    bool MayIgnore = false;  // some ignored pair named it: PairAllowed looks it up
    // How far the shape reaches from its object's origin, however it turns.
    float Reach = 0;
    float Drift = 0;  // how far a waiting child's shape can have moved since it was placed
    // A compound child's own local values and its bounds in the compound when last
    // placed there: what bounds it while its next placement waits.
    struct {
        Vec3 Position{0};
        Quat Rotation = IdentityRotation;
        Vec3 Scale{1};
        btVector3 Low{0, 0, 0};
        btVector3 High{0, 0, 0};
    } Placed;

    HandleId Id;  // outlives the collider, for pair keys
    PhysicsSimulation* World = nullptr;
    std::size_t Index = 0;  // in the simulation's list

    // As last read from the component.
    ColliderGeometry Geometry;
    Placement At;
    Vec3 ShapeScale{1};  // the world scale Geometry was read at
    int Layer = 0;
    bool Trigger = false;
    float Friction = 0;
    float Bounciness = 0;

    BuiltShape Built;
    // Home: a standalone object (static colliders and triggers), or a child of Body's compound.
    std::unique_ptr<btCollisionObject> Standalone;
};

struct BodyEntry {
    Rigidbody* Component = nullptr;
    PhysicsSimulation* World = nullptr;
    std::size_t Index = 0;
    PoseWatchList::Slot Watch;
    bool Moved = false;
    bool Reparented = false;

    std::unique_ptr<BodyCompound> Compound;
    std::unique_ptr<btRigidBody> Body;
    std::vector<ColliderEntry*> Children;  // by compound index; nullptr once removed
    Vec3 UnitInertia{0.1f};                // per kilogram, in the body's frame
    Vec3 Scale{1};                         // its object's world scale as its colliders last saw it
    bool EvenScale = true;                 // Scale is the same along every axis
    uint32_t Revision = 0;                 // counts rebuilds, so joints know to follow
    bool ShapeDirty = true;
    bool FilterDirty = false;
    // Children moved in this sync: the bounds are brought up to date once at its end.
    bool BoundsDirty = false;
    // Some moved children wait to be placed in the compound until something may
    // touch or hit the body (PhysicsSimulation::PlaceLimbs).
    bool LimbsPending = false;
    // The body object's world placement, as worked out for the sync it names.
    Placement Frame;
    uint64_t FrameSync = 0;

    // Authored values as applied.
    float Mass = 0;
    float Drag = -1;
    float AngularDrag = -1;
    bool Kinematic = false;
    bool UseGravity = true;

    // At the start of the current step, for the contact velocities of dynamic bodies.
    Vec3 StepVelocity{0};
    Vec3 StepAngularVelocity{0};
    Vec3 StepCenterOfMass{0};
    bool AwakeAtStep = false;
    // Asleep and held where it lies as a static body in Bullet, so that nothing
    // near it but a push or a strike keeps it or its neighbours awake (Freeze).
    bool Frozen = false;
    // Touched a kinematic body in the last step: a corpse leaning on a standing
    // character stays awake, since the character may walk off (WakeStruck).
    bool TouchesKinematic = false;

    void SetScale(Vec3 scale) {
        Scale = scale;
        EvenScale = NearlySameScale(scale, Vec3(scale.x));
    }
};

struct JointEntry {
    Joint* Component = nullptr;
    // The body on the joint's object, once found; a body added later comes after it.
    Handle<Rigidbody> Own;
    std::unique_ptr<btTypedConstraint> Constraint;
    // What the constraint was built between; B is nullptr for the world.
    BodyEntry* A = nullptr;
    BodyEntry* B = nullptr;
    uint32_t RevisionA = 0;
    uint32_t RevisionB = 0;
    // Out of Bullet's world while everything it holds is frozen: Bullet sorts and
    // scans every constraint it has for each awake island, and a pile of the dead
    // holds thousands (PhysicsSimulation::Park).
    bool Parked = false;
    // The joint frame in A's and B's object space (B's: world when none), from when it first held.
    bool FramesCaptured = false;
    btTransform InA;
    btTransform InB;
};

struct VehicleEntry {
    Vehicle* Component = nullptr;
    BodyEntry* Body = nullptr;  // the Rigidbody on the vehicle's object
    std::unique_ptr<btVehicleRaycaster> Raycaster;
    // Built for the body's Revision and world scale, one Bullet wheel per element of Wheels.
    std::unique_ptr<btRaycastVehicle> Raycast;
    uint32_t Revision = 0;
    Vec3 Scale{1};
    std::vector<Handle<VehicleWheel>> Wheels;
};

}  // namespace Engine
