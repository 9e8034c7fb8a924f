#pragma once
// Collision shapes as components. A collider with no Rigidbody on its object or
// a parent is static; otherwise it is one child of that body's compound shape
// (a Rigidbody lower in the tree claims its own subtree). Trigger colliders
// never push anything: they report overlaps instead (see PhysicsWorld.h).
//
// The authored values change through setters, which tell the physics world;
// the next physics step or query sees them, as it sees the current placement,
// layer and enabled state. Mesh triangles change through SetMesh.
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
    bool IsTrigger() const { return m_Trigger; }
    void SetIsTrigger(bool trigger) { Set(m_Trigger, trigger); }
    // Coulomb friction, 0 or more; a contact uses the geometric mean of both colliders' values.
    float Friction() const { return m_Friction; }
    void SetFriction(float friction) { Set(m_Friction, friction); }
    // Restitution, 0 (no bounce) to 1; a contact uses the larger of both colliders' values.
    float Bounciness() const { return m_Bounciness; }
    void SetBounciness(float bounciness) { Set(m_Bounciness, bounciness); }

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

    // Stores an authored value and has the physics world read this collider again.
    template <class V>
    void Set(V& field, const V& value) {
        field = value;
        Changed();
    }
    void Changed();

private:
    friend class PhysicsSimulation;
    bool m_Trigger = false;
    float m_Friction = 0.6f;
    float m_Bounciness = 0.0f;
    ColliderEntry* m_Entry = nullptr;  // while the physics world holds this collider
};

class BoxCollider final : public Collider {
public:
    Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center) { Set(m_Center, center); }
    // Full edge lengths.
    Vec3 Size() const { return m_Size; }
    void SetSize(Vec3 size) { Set(m_Size, size); }

    ColliderGeometry Geometry(Vec3 scale) const override;
    static void Describe(ComponentType<BoxCollider>& type);

private:
    Vec3 m_Center{0};
    Vec3 m_Size{1};
};

class SphereCollider final : public Collider {
public:
    Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center) { Set(m_Center, center); }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Set(m_Radius, radius); }

    ColliderGeometry Geometry(Vec3 scale) const override;
    static void Describe(ComponentType<SphereCollider>& type);

private:
    Vec3 m_Center{0};
    float m_Radius = 0.5f;
};

// A cylinder with hemispherical caps along one local axis.
class CapsuleCollider final : public Collider {
public:
    Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center) { Set(m_Center, center); }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Set(m_Radius, radius); }
    // Full length including both caps; a height below twice the radius makes a sphere.
    float Height() const { return m_Height; }
    void SetHeight(float height) { Set(m_Height, height); }
    // 0 = X, 1 = Y, 2 = Z.
    int32_t Direction() const { return m_Direction; }
    void SetDirection(int32_t direction) { Set(m_Direction, direction); }

    ColliderGeometry Geometry(Vec3 scale) const override;
    static void Describe(ComponentType<CapsuleCollider>& type);

private:
    Vec3 m_Center{0};
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int32_t m_Direction = 1;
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
