#pragma once
// The Bullet side of the physics world: the entries for every enabled collider,
// body, joint and vehicle, kept in step with the components by Sync, plus
// stepping, contact tracking and queries.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/Entries.h"

namespace Engine {

// Two colliders, lower id first; outlives both.
struct PairKey {
    uint64_t Low = 0;
    uint64_t High = 0;
    friend auto operator<=>(const PairKey&, const PairKey&) = default;
};
PairKey MakePairKey(HandleId a, HandleId b);
struct PairKeyHash {
    std::size_t operator()(const PairKey& key) const {
        return std::hash<uint64_t>{}(key.Low * 0x9E3779B97F4A7C15ull ^ key.High);
    }
};

// Query filtering, read live from the components.
struct QueryFilter {
    uint32_t LayerMask = AllLayers;
    bool HitTriggers = true;
};

// What a cast reports: the nearest hit per collider, the nearest, or any one.
enum class CastMode { All, Nearest, Any };

// Bullet's world, which bounds every awake object again before each step. The
// bounds written after the last step and kept by the syncs since are still
// right then, unless an object joined the world in between, so that pass is
// skipped.
class SteppedWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // After bounding every awake object.
    void NoteBoundsFresh() { m_BoundsFresh = true; }

    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void updateAabbs() override;

private:
    bool m_BoundsFresh = false;
};

class Scene;

class PhysicsSimulation {
public:
    // Transform changes are counted by `scene`, which outlives the simulation.
    explicit PhysicsSimulation(const Scene& scene);
    ~PhysicsSimulation();
    PhysicsSimulation(const PhysicsSimulation&) = delete;
    PhysicsSimulation& operator=(const PhysicsSimulation&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Forget(const Collider& collider);
    // An authored value of the collider changed: the next sync reads it again.
    void Reread(ColliderEntry& entry);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    // A vehicle joins the simulation of the Rigidbody on its object, if that is enabled.
    static void Join(Vehicle& vehicle);
    static void Leave(Vehicle& vehicle);

    // Brings Bullet in line with the components. A step sync also reads authored
    // values and applies velocities and forces; a query sync only placements.
    enum class SyncKind { Query, Step };
    void Sync(SyncKind kind);
    // Sync, simulate one fixed step, write dynamic bodies back, notify.
    void Step();

    Vec3 Gravity() const { return m_Gravity; }
    void SetGravity(Vec3 gravity);
    int SolverIterations() const;
    void SetSolverIterations(int iterations);
    bool LayersCollide(int a, int b) const { return (m_LayerMatrix[a] >> b) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool IsIgnoring(HandleId a, HandleId b) const { return m_Ignored.contains(MakePairKey(a, b)); }

    // Whether two colliders may touch at all; the broadphase and compound filters ask this.
    bool PairAllowed(const ColliderEntry& a, const ColliderEntry& b) const;

    // Queries; origin and direction in world space, direction of unit length.
    std::optional<RaycastHit> CastFirst(Vec3 origin, float radius, Vec3 direction, float distance,
                                        QueryFilter filter);
    std::vector<RaycastHit> CastAll(Vec3 origin, float radius, Vec3 direction, float distance,
                                    QueryFilter filter);
    bool CastAny(Vec3 origin, float radius, Vec3 direction, float distance, QueryFilter filter);
    std::vector<Collider*> Overlap(Vec3 centre, float radius, QueryFilter filter);

    const std::vector<std::unique_ptr<ColliderEntry>>& Colliders() const { return m_Colliders; }

    // Wakes a dynamic body, thawing it and what its joints hold if it was frozen.
    void Wake(BodyEntry& body);
    // The same for a Bullet object, if it is a body's.
    void Wake(const btCollisionObject& object);

    // Places a body's moved limbs whose placement waited (BodyEntry::LimbsPending);
    // Bullet must not read the body's shapes before. Leaves the broadphase alone,
    // so it may run inside a step or a query.
    void PlaceLimbs(BodyEntry& body);

private:
    class BroadphaseFilter : public btOverlapFilterCallback {
    public:
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                     btBroadphaseProxy* proxy1) const override;
    };

    // Membership.
    void PlaceCollider(ColliderEntry& entry);
    void LeaveHome(ColliderEntry& entry);
    void EnterHome(ColliderEntry& entry, BodyEntry* body);
    BodyEntry* FindBody(const ColliderEntry& entry) const;
    void Readd(btCollisionObject& object);
    void WakeTouching(const btCollisionObject& object);
    void DropConstraintsOf(const BodyEntry& body);
    void DropVehiclesOf(const BodyEntry& body);
    // Bullet calls this at the start of every step, so that the wheels' pushes meet
    // gravity and the contacts in the same solve.
    static void DriveVehicles(btDynamicsWorld* world, btScalar step);
    void ForgetPairsOf(HandleId id);

    // Sync parts.
    void ReadCollider(ColliderEntry& entry);
    // Whether a moved collider's placement can wait: a limb right under its body's
    // object, changed in nothing but placement.
    bool DeferPlacement(ColliderEntry& entry);
    // Sets a compound's bounds from its children's as placed, each waiting one grown
    // by its drift.
    void Bound(BodyEntry& body);
    void RebuildShape(ColliderEntry& entry);
    void PlaceShape(ColliderEntry& entry);
    void MoveChild(ColliderEntry& child);
    // Has the body's bounds worked out again at the end of this sync.
    void MarkBoundsDirty(BodyEntry& body);
    // Sets a child's transform in its body's compound, bounds untouched.
    void PlaceChild(ColliderEntry& child);
    // Notes what a child was placed at, after its transform in the compound changed.
    static void NotePlaced(BodyEntry& body, ColliderEntry& child);
    // The body object's world frame, worked out once a sync.
    const BodyEntry& FrameOf(BodyEntry& body);
    void ReadBody(BodyEntry& body, SyncKind kind);
    void RebuildBody(BodyEntry& body);
    // Re-reads the colliders of a body whose object changed scale.
    void Rescale(BodyEntry& body);
    void ApplyAuthored(BodyEntry& body);
    void ApplyPushes(BodyEntry& body);
    void FollowTransform(BodyEntry& body);
    void ReadJoint(JointEntry& joint);
    // Takes the joint's constraint out of the world and wakes what it held.
    void ReleaseConstraint(JointEntry& entry);
    // Takes a joint's constraint out of Bullet's world while all it holds is
    // frozen, and puts it back once something thawed.
    void Park(JointEntry& entry, bool parked);
    void RebuildJoint(JointEntry& joint, BodyEntry* a, BodyEntry* b);
    void WriteBack();
    // Holds a body that has been still for the sleep delay as a static body in
    // Bullet: it no longer joins islands, nor is woken by kinematic bodies or by
    // awake neighbours it merely touches.
    void Freeze(BodyEntry& body);
    // Wakes the frozen bodies that an awake body struck in the last step.
    void WakeStruck();

    // Contacts after a step.
    void Notify();

    // Queries.
    std::vector<ColliderEntry*> OverlappingEntries(Vec3 centre, float radius, QueryFilter filter);
    // Hits along a ray (radius 0) or sphere sweep; shapes overlapping the start are
    // left out, or for all hits reported at distance 0.
    std::vector<std::pair<ColliderEntry*, RaycastHit>> Cast(Vec3 origin, float radius,
                                                            Vec3 direction, float distance,
                                                            QueryFilter filter, CastMode mode);

    Vec3 m_Gravity{0, -9.81f, 0};
    std::array<uint32_t, 32> m_LayerMatrix;
    // Looked up for every pair of colliders that may meet, so hashed.
    std::unordered_set<PairKey, PairKeyHash> m_Ignored;
    // The colliders some ignored pair has named since they were made, which
    // alone need the look-up (ColliderEntry::MayIgnore).
    std::unordered_set<uint64_t> m_Ignoring;

    BroadphaseFilter m_Filter;
    const Scene& m_Scene;
    std::unique_ptr<btDefaultCollisionConfiguration> m_Configuration;
    // Bullet's own sphere-box test, which its default configuration leaves out for
    // the general convex one: feet sensors and heads on the ground cost a fraction.
    btSphereBoxCollisionAlgorithm::CreateFunc m_SphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc m_BoxSphere;
    std::unique_ptr<btCollisionDispatcher> m_Dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_Broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
    std::unique_ptr<SteppedWorld> m_World;

    std::vector<std::unique_ptr<ColliderEntry>> m_Colliders;
    std::vector<std::unique_ptr<BodyEntry>> m_Bodies;
    std::vector<std::unique_ptr<JointEntry>> m_Joints;
    std::vector<std::unique_ptr<VehicleEntry>> m_Vehicles;  // in the order they joined
    PoseWatchList m_ColliderWatch;
    PoseWatchList m_BodyWatch;
    std::vector<std::pair<PoseWatchList::Slot*, PoseWatchList::Change>> m_Changed;
    std::vector<ColliderEntry*> m_Reread;  // in the order their values changed
    uint64_t m_SeenLayerChanges = 0;       // the scene's layer change count at the last step
    // Something besides placements changed, so a query sync has to read every entry.
    bool m_StructureDirty = false;
    // The scene's watched transform change count at the last sync.
    uint64_t m_SeenTransformChanges = 0;
    uint64_t m_SyncCount = 0;
    std::vector<BodyEntry*> m_BoundsDirty;  // bodies whose children moved in this sync
    // Shapes that compounds may still name until their bodies are rebuilt.
    std::vector<BuiltShape> m_RetiredShapes;

    // Pairs touching after the last step, by key.
    struct TouchingPair {
        PairKey Key;
        Handle<Collider> A;
        Handle<Collider> B;
    };
    static bool Touching(const std::vector<TouchingPair>& pairs, const PairKey& key);
    std::vector<TouchingPair> m_Triggers;
    std::vector<TouchingPair> m_Collisions;
};

// The collider behind a contact or hit: `index` is the compound child for bodies.
ColliderEntry* ColliderAt(const btCollisionObject* object, int index);

// Before Bullet reads the shapes of a collision object: places its waiting limbs, if any.
void PlaceWaitingLimbs(const btCollisionObject& object);
// The step's narrowphase for one broadphase pair, after placing the waiting limbs in it.
void CollidePair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                 const btDispatcherInfo& info);

// Bullet's global hooks for filtering inside compounds and mixing materials; they
// work from the entries, so any number of simulations can share them.
void InstallPairCallbacks();

}  // namespace Engine
