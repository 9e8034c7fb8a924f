#pragma once
// The physics world: a Module that runs one simulation step per physics step of
// the loop, answers queries, and tells components about contacts.
//
// Each physics step, after the components' physics-step hooks: transforms are
// read (kinematic bodies, static colliders and triggers follow theirs; a moved
// dynamic body is teleported), forces are applied, one step of Time::FixedStep
// is simulated, dynamic bodies' transforms are written back, then notifications
// go out. The same inputs give the same results: one fixed step, no substeps.
//
// Notifications go to the active, enabled components of both objects involved
// and, when a collider belongs to a body on another object, of that object too:
//  - OnTriggerEnter / OnTriggerExit: once per pair of colliders where at least
//    one is a trigger (static colliders and trigger pairs included);
//  - OnCollisionEnter: once when two solid colliders start touching, at least
//    one of them dynamic.
// Colliders closer than ContactOffset count as touching. Disabling or
// destroying a collider ends its pairs silently, with no exit, and nothing is
// delivered to objects that are destroyed or pending destruction.
//
// Filtering applies per collider, also within a body: the layer collision
// matrix (32 x 32, every pair on at first) and pairs of colliders told to
// ignore each other (until told otherwise, across disabling and enabling).
//
// Queries see the current transforms, layers, trigger flags and enabled states.
// Disabled colliders and colliders on inactive objects are invisible. Layer
// masks have bit n for layer n. Triggers are hit unless the query says
// QueryTriggers::Ignore or it says Default and QueriesHitTriggers is off (it is
// on at first). Casts starting inside a collider: first-hit casts skip every
// shape that overlaps the start; all-hit casts report each such shape once,
// with distance 0, normal -direction and point = origin. All-hit casts report
// each collider once, at its nearest hit, unsorted; sort them by Distance when
// order matters. Hit normals face against the cast (meshes are two-sided).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision.h"

namespace Engine {

class Collider;
class Joint;
class PhysicsSimulation;
class Rigidbody;
struct QueryFilter;

enum class QueryTriggers { Default, Ignore, Include };

inline constexpr uint32_t AllLayers = 0xFFFFFFFFu;

// A line of the debug view: world points, and a colour by kind of collider.
struct DebugLine {
    Vec3 From{0};
    Vec3 To{0};
    Color Colour{1};
};

namespace DebugColors {
inline constexpr Color Static{0.6f, 0.6f, 0.6f, 1.0f};
inline constexpr Color Dynamic{0.2f, 0.9f, 0.3f, 1.0f};
inline constexpr Color Kinematic{0.3f, 0.5f, 1.0f, 1.0f};
inline constexpr Color Trigger{1.0f, 0.8f, 0.1f, 1.0f};
}  // namespace DebugColors

class PhysicsWorld final : public Module {
public:
    ModuleRank Rank() const override { return ModuleRank::Physics; }
    // Metres: the longest cast (and the reach of one given no distance), and how
    // close two colliders must come to count as touching.
    static constexpr float MaxQueryDistance = 10000.0f;
    static constexpr float ContactOffset = 0.01f;

    // The app's world, installed on first use.
    static PhysicsWorld& Of(App& app);

    explicit PhysicsWorld(App& app);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // m/s², (0, -9.81, 0) at first.
    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);
    // Constraint solver passes per step, 1 or more; 10 at first (the library's default).
    int SolverIterations() const;
    void SetSolverIterations(int iterations);
    bool QueriesHitTriggers() const { return m_HitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_HitTriggers = hit; }

    // Layers 0..31; others throw std::invalid_argument.
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    bool IsIgnoringCollision(const Collider& a, const Collider& b) const;

    // World space, metres; `direction` need not be unit length, and a zero direction
    // or a distance of 0 or less hits nothing.
    std::optional<RaycastHit> RayCast(Vec3 origin, Vec3 direction,
                                      float maxDistance = MaxQueryDistance,
                                      uint32_t layerMask = AllLayers,
                                      QueryTriggers triggers = QueryTriggers::Default);
    std::vector<RaycastHit> RayCastAll(Vec3 origin, Vec3 direction,
                                       float maxDistance = MaxQueryDistance,
                                       uint32_t layerMask = AllLayers,
                                       QueryTriggers triggers = QueryTriggers::Default);
    std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                         float maxDistance = MaxQueryDistance,
                                         uint32_t layerMask = AllLayers,
                                         QueryTriggers triggers = QueryTriggers::Default);
    std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                          float maxDistance = MaxQueryDistance,
                                          uint32_t layerMask = AllLayers,
                                          QueryTriggers triggers = QueryTriggers::Default);
    // Whether SphereCast would hit anything; it stops at the first hit it meets,
    // which is cheaper than finding the nearest.
    bool SphereCastAny(Vec3 origin, float radius, Vec3 direction,
                       float maxDistance = MaxQueryDistance, uint32_t layerMask = AllLayers,
                       QueryTriggers triggers = QueryTriggers::Default);
    // Colliders touching or inside the sphere, each once.
    std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, uint32_t layerMask = AllLayers,
                                         QueryTriggers triggers = QueryTriggers::Default);

    // The triangle edges of every enabled collider (see Collider::AppendWorldTriangles),
    // for the front end to draw.
    std::vector<DebugLine> DebugLines() const;

    void OnPhysicsStep(App& app) override;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Forget(const Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    QueryFilter Filter(uint32_t layerMask, QueryTriggers triggers) const;
    void SyncForQuery();
    // Brings a cast's arguments to what the simulation takes (a unit direction, no
    // negative radius, at most MaxQueryDistance) and syncs; false when it can hit nothing.
    bool PrepareCast(float& radius, Vec3& direction, float& maxDistance);

    std::unique_ptr<PhysicsSimulation> m_Simulation;
    bool m_HitTriggers = true;
};

}  // namespace Engine
