/*
 * Combines authored collider values with the object's world scale into ColliderGeometry, keeping
 * extents and radii at 0 or more as the geometry helpers need. A mesh collider lends pointers to
 * its own arrays and counts a revision, after filtering its triangles, whenever it is given a mesh
 * or enabled.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace Engine {

namespace {

float LargestOf(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

}  // namespace

ColliderGeometry BoxCollider::Geometry(Vec3 scale) const {
    ColliderGeometry shape;
    shape.Kind = ShapeKind::Box;
    shape.Center = m_Center * scale;
    // A negative scale mirrors the centre but must not make the size negative: size 2 at scale -3
    // gives 3.
    shape.HalfExtents = glm::abs(m_Size * scale) * 0.5f;
    return shape;
}

ColliderGeometry SphereCollider::Geometry(Vec3 scale) const {
    ColliderGeometry shape;
    shape.Kind = ShapeKind::Sphere;
    shape.Center = m_Center * scale;
    shape.Radius = std::max(0.0f, m_Radius) * LargestOf(scale);
    return shape;
}

ColliderGeometry CapsuleCollider::Geometry(Vec3 scale) const {
    ColliderGeometry shape;
    shape.Kind = ShapeKind::Capsule;
    shape.Axis = std::clamp(m_Direction, 0, 2);
    Vec3 across = scale;
    // Stretching a capsule along its axis must not thicken it, so that axis is left out of the
    // radius.
    across[shape.Axis] = 0;
    shape.Center = m_Center * scale;
    shape.Radius = std::max(0.0f, m_Radius) * LargestOf(across);
    // Height 2 at axis scale 3 with a final radius of 0.5 gives 3 - 0.5 = 2.5. The floor of 0
    // makes a short capsule a sphere.
    shape.HalfLength = std::max(0.0f, std::abs(m_Height * scale[shape.Axis]) * 0.5f - shape.Radius);
    return shape;
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    Vertices = std::move(vertices);
    Indices = std::move(indices);
    DropBadTriangles();
    // The vectors keep their addresses, so only the revision reveals new triangles to
    // NearlySameShape.
    ++m_Revision;
    Changed();
}

void MeshCollider::OnEnable() {
    // The arrays are public and may have been filled without SetMesh, so they are filtered before
    // the base class enables the collider.
    DropBadTriangles();
    ++m_Revision;
    Collider::OnEnable();
}

void MeshCollider::DropBadTriangles() {
    // One or two leftover indices are dropped too, and count in the warning.
    const std::size_t count = Indices.size() / 3;
    std::vector<uint32_t> kept;
    kept.reserve(count * 3);
    for (std::size_t t = 0; t < count; ++t) {
        const auto* triangle = &Indices[t * 3];
        if (std::all_of(triangle, triangle + 3, [&](uint32_t i) { return i < Vertices.size(); }))
            kept.insert(kept.end(), triangle, triangle + 3);
    }
    if (kept.size() != Indices.size())
        Log::Warning("mesh collider on '{}': dropped {} bad triangle indices", GetObject().Path(),
                     Indices.size() - kept.size());
    Indices = std::move(kept);
}

ColliderGeometry MeshCollider::Geometry(Vec3 scale) const {
    ColliderGeometry shape;
    shape.Kind = ShapeKind::Mesh;
    shape.Scale = scale;
    // Borrowed, not copied: the geometry must not outlive this collider.
    shape.Vertices = &Vertices;
    shape.Indices = &Indices;
    shape.MeshRevision = m_Revision;
    return shape;
}

}  // namespace Engine
