/*
 * Answers shape queries in world space and keeps the collider known to the PhysicsWorld as it is
 * enabled, disabled and destroyed. The queries take the object's placement, ask for the geometry
 * at its scale, and use its position and rotation to reach the world.
 */
#include "engine/physics/Collider.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Placement.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine {

// Climbs from this object to the root and returns the first active, enabled body, so the nearest
// one wins. A mesh collider never reports one.
Rigidbody* Collider::AttachedRigidbody() const {
    if (dynamic_cast<const MeshCollider*>(this)) return nullptr;
    for (const Object* o = &GetObject(); o; o = o->Parent())
        for (Rigidbody* body : o->GetComponents<Rigidbody>())
            if (body->IsActiveAndEnabled()) return body;
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    const Placement at = WorldPlacement(GetTransform());
    return ShapeBounds(Geometry(at.Scale), at.Position, at.Rotation);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Placement at = WorldPlacement(GetTransform());
    return at.ToWorld(ClosestPointOnShape(Geometry(at.Scale), at.ToLocal(point)));
}

void Collider::AppendWorldTriangles(std::vector<Vec3>& vertices,
                                    std::vector<uint32_t>& indices) const {
    const Placement at = WorldPlacement(GetTransform());
    // Vertices already in the list may come from other colliders and are in world space; only
    // those appended from here on are converted.
    const std::size_t first = vertices.size();
    AppendShapeTriangles(Geometry(at.Scale), vertices, indices);
    for (std::size_t i = first; i < vertices.size(); ++i) vertices[i] = at.ToWorld(vertices[i]);
}

void Collider::Changed() {
    if (m_Entry) m_Entry->World->Reread(*m_Entry);
}

void Collider::OnEnable() {
    PhysicsWorld::Of(GetApp()).Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Of(GetApp()).Remove(*this);
}

void Collider::OnDestroy() {
    // Asks only for an existing world, since without one there is nothing to forget.
    if (auto* world = GetApp().FindModule<PhysicsWorld>()) world->Forget(*this);
}

}  // namespace Engine
