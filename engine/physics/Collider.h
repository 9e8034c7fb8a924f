#pragma once
// Collision shapes as components. A collider with no Rigidbody on its object or
// a parent is static; otherwise it is one child of that body's compound shape
// (a Rigidbody lower in the tree claims its own subtree). Trigger colliders
// never push anything: they report overlaps instead (see PhysicsWorld.h).
//
// The authored values are public fields. The physics world reads the shape,
// friction, bounciness and trigger flag at every physics step; queries always
// see the current placement, layer, trigger flag and enabled state. Mesh
// triangles are read when the collider is enabled or through SetMesh.
//
// Units: metres. Shape values are in the object's space and scale with it:
// box sizes per axis, sphere and capsule radii by the largest relevant axis.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderGeometry.h"

namespace Engine {

class Rigidbody;
struct ColliderEntry;
template <class T>
class ComponentType;

class Collider : public Component {
public:
    // Overlaps are reported instead of contacts.
    bool Trigger = false;
    // Coulomb friction, 0 or more; a contact uses the geometric mean of both colliders' values.
    float Friction = 0.6f;
    // Restitution, 0 (no bounce) to 1; a contact uses the larger of both colliders' values.
    float Bounciness = 0.0f;

    bool IsTrigger() const { return Trigger; }
    void SetIsTrigger(bool trigger) { Trigger = trigger; }

    // The body this collider moves with: the nearest active, enabled Rigidbody on
    // this object or a parent; nullptr when static. Mesh colliders are always static.
    Rigidbody* AttachedRigidbody() const;

    Bounds WorldBounds() const;
    // The point of the shape nearest to `point` (world space); a point inside returns itself.
    Vec3 ClosestPoint(Vec3 point) const;
    Vec3 ClosestPointOnBounds(Vec3 point) const { return WorldBounds().ClosestPoint(point); }

    // World-space triangles approximating the shape: boxes exact, spheres and
    // capsules as coarse meshes wound so that (b - a) x (c - a) points outwards,
    // triangle meshes as given. Indices are offset by the vertex count already in
    // `vertices`.
    void AppendWorldTriangles(std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) const;

    // The shape for an object whose world scale is `scale`.
    virtual ColliderGeometry Geometry(Vec3 scale) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class T>
    static void DescribeCommon(ComponentType<T>& type);

private:
    friend class PhysicsSimulation;
    ColliderEntry* m_Entry = nullptr;  // while the physics world holds this collider
};

class BoxCollider final : public Collider {
public:
    Vec3 Center{0};
    // Full edge lengths.
    Vec3 Size{1};

    ColliderGeometry Geometry(Vec3 scale) const override;
    static void Describe(ComponentType<BoxCollider>& type);
};

class SphereCollider final : public Collider {
public:
    Vec3 Center{0};
    float Radius = 0.5f;

    ColliderGeometry Geometry(Vec3 scale) const override;
    static void Describe(ComponentType<SphereCollider>& type);
};

// A cylinder with hemispherical caps along one local axis.
class CapsuleCollider final : public Collider {
public:
    Vec3 Center{0};
    float Radius = 0.5f;
    // Full length including both caps; a height below twice the radius makes a sphere.
    float Height = 2.0f;
    // 0 = X, 1 = Y, 2 = Z.
    int32_t Direction = 1;

    ColliderGeometry Geometry(Vec3 scale) const override;
    static void Describe(ComponentType<CapsuleCollider>& type);
};

// Static triangle mesh (level geometry). It never joins a Rigidbody: under one it
// still counts as static and simply follows its transform. Triangles need no
// particular winding; collisions are two-sided.
class MeshCollider final : public Collider {
public:
    // Object space, three indices per triangle.
    std::vector<Vec3> Vertices;
    std::vector<uint32_t> Indices;

    // Replaces the triangles; the world rebuilds the shape at the next step or query.
    // Triangles with an index out of range are dropped.
    void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);

    ColliderGeometry Geometry(Vec3 scale) const override;
    static void Describe(ComponentType<MeshCollider>& type);

protected:
    void OnEnable() override;

private:
    void DropBadTriangles();

    uint32_t m_Revision = 0;
};

}  // namespace Engine
