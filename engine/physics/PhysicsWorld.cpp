/*
 * Fronts the physics simulation for the rest of the engine: the world owns one PhysicsSimulation
 * and forwards settings, queries, component registration and the physics step to it. What it adds
 * is argument checking, the choice of whether triggers are hit, and debug lines. Queries first
 * sync the simulation with the scene, so they are not const; casts do so through PrepareCast,
 * which also adjusts their arguments. Rays take the same path as spheres of radius 0.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine {

namespace {

// Guards the layer matrix: with 32 layers, 31 passes while -1 and 32 throw.
void RequireLayer(int layer) {
    if (layer < 0 || layer >= LayerCount)
        throw std::invalid_argument("no layer " + std::to_string(layer));
}

}  // namespace

PhysicsWorld& PhysicsWorld::Of(App& app) {
    // Looks before installing, so later callers share the world the first one built;
    // Rigidbody::OnEnable comes through here, so enabling a body is enough to create it.
    if (auto* world = app.FindModule<PhysicsWorld>()) return *world;
    return app.Install(std::make_unique<PhysicsWorld>(app));
}

PhysicsWorld::PhysicsWorld(App& app)
    : m_Simulation(std::make_unique<PhysicsSimulation>(app.GetScene())) {}

// Defined here because the unique_ptr needs the complete PhysicsSimulation to delete it, and the
// header only declares that type.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::Gravity() const {
    return m_Simulation->Gravity();
}
void PhysicsWorld::SetGravity(Vec3 gravity) {
    m_Simulation->SetGravity(gravity);
}
int PhysicsWorld::SolverIterations() const {
    return m_Simulation->SolverIterations();
}
void PhysicsWorld::SetSolverIterations(int iterations) {
    m_Simulation->SetSolverIterations(iterations);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    RequireLayer(a);
    RequireLayer(b);
    return m_Simulation->LayersCollide(a, b);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    // Both layers are checked before the matrix is touched, so a bad second one throws with
    // nothing changed.
    RequireLayer(a);
    RequireLayer(b);
    m_Simulation->SetLayersCollide(a, b, collide);
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    m_Simulation->IgnoreCollision(a, b, ignore);
}

bool PhysicsWorld::IsIgnoringCollision(const Collider& a, const Collider& b) const {
    return m_Simulation->IsIgnoring(a.Id(), b.Id());
}

void PhysicsWorld::SyncForQuery() {
    // A Query sync refreshes shapes and poses but leaves collected pushes pending, so a query
    // between steps does not use them up.
    m_Simulation->Sync(PhysicsSimulation::SyncKind::Query);
}

QueryFilter PhysicsWorld::Filter(uint32_t layerMask, QueryTriggers triggers) const {
    // Include and Ignore override the world's setting; Default follows it, so with m_HitTriggers
    // off it gives false.
    return {layerMask, triggers == QueryTriggers::Include ||
                           (triggers == QueryTriggers::Default && m_HitTriggers)};
}

bool PhysicsWorld::PrepareCast(float& radius, Vec3& direction, float& maxDistance) {
    direction = SafeNormalize(direction);
    // Rejecting comes before the sync, so a cast that can hit nothing costs none. The negated test
    // also turns away a NaN distance, which `maxDistance <= 0` would let through.
    if (direction == Vec3(0) || !(maxDistance > 0)) return false;
    radius = std::max(radius, 0.0f);
    maxDistance = std::min(maxDistance, MaxQueryDistance);
    SyncForQuery();
    return true;
}

std::optional<RaycastHit> PhysicsWorld::RayCast(Vec3 origin, Vec3 direction, float maxDistance,
                                                uint32_t layerMask, QueryTriggers triggers) {
    return SphereCast(origin, 0, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RayCastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggers triggers) {
    return SphereCastAll(origin, 0, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                   float maxDistance, uint32_t layerMask,
                                                   QueryTriggers triggers) {
    if (!PrepareCast(radius, direction, maxDistance)) return std::nullopt;
    return m_Simulation->CastFirst(origin, radius, direction, maxDistance,
                                   Filter(layerMask, triggers));
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                    float maxDistance, uint32_t layerMask,
                                                    QueryTriggers triggers) {
    if (!PrepareCast(radius, direction, maxDistance)) return {};
    return m_Simulation->CastAll(origin, radius, direction, maxDistance,
                                 Filter(layerMask, triggers));
}

bool PhysicsWorld::SphereCastAny(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                 uint32_t layerMask, QueryTriggers triggers) {
    if (!PrepareCast(radius, direction, maxDistance)) return false;
    return m_Simulation->CastAny(origin, radius, direction, maxDistance,
                                 Filter(layerMask, triggers));
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 centre, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
    // With no direction or distance to check, this syncs for itself instead of going through
    // PrepareCast; a negative radius is queried as 0.
    SyncForQuery();
    return m_Simulation->Overlap(centre, std::max(radius, 0.0f), Filter(layerMask, triggers));
}

std::vector<DebugLine> PhysicsWorld::DebugLines() const {
    std::vector<DebugLine> lines;
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    for (const auto& entry : m_Simulation->Colliders()) {
        const Collider& collider = *entry->Component;
        const Rigidbody* body = collider.AttachedRigidbody();
        // The order decides: a trigger keeps its own colour even on a body, and the null test must
        // come before Kinematic is read.
        const Color colour = collider.IsTrigger() ? DebugColors::Trigger
                             : !body              ? DebugColors::Static
                             : body->Kinematic    ? DebugColors::Kinematic
                                                  : DebugColors::Dynamic;
        // AppendWorldTriangles adds to the buffers, so without clearing, earlier colliders'
        // triangles would be drawn again in this colour.
        vertices.clear();
        indices.clear();
        collider.AppendWorldTriangles(vertices, indices);
        // Testing i + 2 skips an incomplete last triangle and, unlike size() - 2, cannot wrap
        // round on an empty list. The modulo closes each triangle: edges 0-1, 1-2, 2-0.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            for (std::size_t edge = 0; edge < 3; ++edge)
                lines.push_back(
                    {vertices[indices[i + edge]], vertices[indices[i + (edge + 1) % 3]], colour});
    }
    return lines;
}

void PhysicsWorld::OnPhysicsStep(App&) {
    m_Simulation->Step();
}

void PhysicsWorld::Add(Collider& collider) {
    m_Simulation->Add(collider);
}
void PhysicsWorld::Remove(Collider& collider) {
    m_Simulation->Remove(collider);
}
void PhysicsWorld::Forget(const Collider& collider) {
    m_Simulation->Forget(collider);
}
void PhysicsWorld::Add(Rigidbody& body) {
    m_Simulation->Add(body);
}
void PhysicsWorld::Remove(Rigidbody& body) {
    m_Simulation->Remove(body);
}
void PhysicsWorld::Add(Joint& joint) {
    m_Simulation->Add(joint);
}
void PhysicsWorld::Remove(Joint& joint) {
    m_Simulation->Remove(joint);
}

}  // namespace Engine
