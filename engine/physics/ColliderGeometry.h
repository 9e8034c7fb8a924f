#pragma once
// A collider's shape as plain numbers: in its object's rotated frame (origin at
// the object's position), scale already applied, metres. The physics world
// builds its shapes from this, and the geometric helpers below answer
// questions about it without the physics library.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace Engine {

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

struct ColliderGeometry {
    ShapeKind Kind = ShapeKind::Box;
    Vec3 Center{0};
    Vec3 HalfExtents{0};   // box
    float Radius = 0;      // sphere, capsule
    float HalfLength = 0;  // capsule: half the distance between the centres of its caps
    int Axis = 1;          // capsule: 0 = X, 1 = Y, 2 = Z
    // Mesh: object-space triangles, scaled by Scale; the revision changes with the triangles.
    Vec3 Scale{1};
    const std::vector<Vec3>* Vertices = nullptr;
    const std::vector<uint32_t>* Indices = nullptr;
    uint32_t MeshRevision = 0;

    friend bool operator==(const ColliderGeometry&, const ColliderGeometry&) = default;
};

// The same shape but for rounding: a world scale worked out through turning
// parents comes out a few ulps off from one step to the next, and rebuilding a
// shape for that would rebuild its body every step.
bool NearlySameShape(const ColliderGeometry& a, const ColliderGeometry& b);
// Scales that give nearly the same shapes.
bool NearlySameScale(Vec3 a, Vec3 b);

// Nearest point of the shape to `point`, both in the shape's frame. A point
// inside returns itself; a mesh has no inside, so it returns a point of a triangle.
Vec3 ClosestPointOnShape(const ColliderGeometry& shape, Vec3 point);

// Triangles in the shape's frame, wound so that (b - a) x (c - a) points out of
// the shape. Indices are offset by the vertex count already in `vertices`.
void AppendShapeTriangles(const ColliderGeometry& shape, std::vector<Vec3>& vertices,
                          std::vector<uint32_t>& indices);

// World bounds of the shape placed at `position` turned by `rotation`.
Bounds ShapeBounds(const ColliderGeometry& shape, Vec3 position, Quat rotation);

}  // namespace Engine
