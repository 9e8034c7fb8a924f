/*
 * Compares collider shapes, finds their nearest points, turns them into triangles and bounds them
 * in the world, all from the plain numbers in ColliderGeometry. Only ShapeBounds takes a position
 * and rotation; the rest works in the shape's own frame. Scale is already in those numbers except
 * for a mesh, whose vertices are multiplied by Scale as they are read. No state is kept: the
 * append functions add to the caller's arrays, and a mesh is read through borrowed pointers that
 * must not be null.
 */
#include "engine/physics/ColliderGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Relative to the size, so that tiny and huge shapes are treated alike.
constexpr float ShapeTolerance = 1e-5f;

// The allowed gap grows with the larger magnitude: 100 and 100.0005 match, because 1e-5 * 100 =
// 0.001. The 1e-3 floor keeps the gap at 1e-8 or more, so that 0 and 1e-9 match too, which a
// purely relative test would reject.
bool Near(float a, float b) {
    return std::abs(a - b) <= ShapeTolerance * std::max({std::abs(a), std::abs(b), 1e-3f});
}

// Each component is judged by its own size, so (100, 0, 0) and (100, 0.001, 0) differ although the
// gap is tiny beside 100.
bool Near(Vec3 a, Vec3 b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}

}  // namespace

bool NearlySameScale(Vec3 a, Vec3 b) {
    return Near(a, b);
}

bool NearlySameShape(const ColliderGeometry& a, const ColliderGeometry& b) {
    // The mesh pointers are compared as addresses, not by contents, so triangles replaced inside
    // the same vectors show up only through MeshRevision. The fields that carry no rounding are
    // compared exactly.
    return a.Kind == b.Kind && a.Axis == b.Axis && a.Vertices == b.Vertices &&
           a.Indices == b.Indices && a.MeshRevision == b.MeshRevision && Near(a.Center, b.Center) &&
           Near(a.HalfExtents, b.HalfExtents) && Near(a.Radius, b.Radius) &&
           Near(a.HalfLength, b.HalfLength) && Near(a.Scale, b.Scale);
}

namespace {

Vec3 AxisVector(int axis) {
    Vec3 v{0};
    // An axis outside 0..2 is clamped, as it would otherwise index past the vector.
    v[std::clamp(axis, 0, 2)] = 1;
    return v;
}

// Ericson, Real-Time Collision Detection 5.1.5: regions of the triangle by barycentric tests.
Vec3 ClosestPointOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    // Behind a along both edges: the corner region of a. The tests at b and c below have the same
    // form.
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    // vc, vb and va are the unnormalised weights of c, b and a. One that is not positive puts p on
    // or beyond the edge opposite that corner.
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 equals |ab| squared, so the quotient is the fraction along ab. With a = (0, 0, 0), b
    // = (4, 0, 0), c = (0, 4, 0) and p = (1, -2, 0), d1 = 4 and d3 = -12 give 4 / 16, the point
    // (1, 0, 0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = va + vb + vc;
    if (denominator <= 0) return a;  // degenerate triangle
    // p projects into the face. The weight of a is what the other two leave of 1, so va is needed
    // only in the sum.
    return a + ab * (vb / denominator) + ac * (vc / denominator);
}

Vec3 ClosestPointOnSegment(Vec3 p, Vec3 from, Vec3 to) {
    const Vec3 d = to - from;
    const float length2 = glm::dot(d, d);
    // Clamping t keeps the result between the ends. A segment of no length, as in a capsule with
    // HalfLength 0, takes t = 0 and gives its one point instead of dividing by zero.
    const float t = length2 > 0 ? std::clamp(glm::dot(p - from, d) / length2, 0.0f, 1.0f) : 0.0f;
    return from + d * t;
}

// The point itself within `radius` of `core`, else the point at `radius` towards it.
Vec3 ClampToRadius(Vec3 p, Vec3 core, float radius) {
    const Vec3 d = p - core;
    const float distance = glm::length(d);
    // The division happens only beyond the radius, so with a radius of 0 or more the distance is
    // not zero there. At distance 5 with radius 2, d is scaled by 0.4.
    return distance <= radius ? p : core + d * (radius / distance);
}

// The index is not checked here; MeshCollider drops out-of-range triangles in SetMesh and
// OnEnable.
Vec3 MeshVertex(const ColliderGeometry& shape, uint32_t index) {
    return (*shape.Vertices)[index] * shape.Scale;
}

// Flips triangles added from `firstIndex` on so that each faces away from `inside`
// (the shapes built here are convex around it).
void OrientOutwards(const std::vector<Vec3>& vertices, std::vector<uint32_t>& indices,
                    std::size_t firstIndex, Vec3 inside) {
    for (std::size_t i = firstIndex; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]], b = vertices[indices[i + 1]],
                   c = vertices[indices[i + 2]];
        // A negative product means that the normal points back towards `inside`; swapping two
        // corners reverses it. Only the sign matters, so the normal is not normalised. The
        // builders below can therefore list corners in either winding.
        if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - inside) < 0)
            std::swap(indices[i + 1], indices[i + 2]);
    }
}

void AppendBox(const ColliderGeometry& shape, std::vector<Vec3>& vertices,
               std::vector<uint32_t>& indices) {
    // Taken before anything is added, so that the new indices point past the vertices already
    // there.
    const auto base = static_cast<uint32_t>(vertices.size());
    const std::size_t firstIndex = indices.size();
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner number choose the positive side in X, Y and Z: corner 5
        // (binary 101) is +X, -Y, +Z. The face table relies on this numbering.
        const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        vertices.push_back(shape.Center + sign * shape.HalfExtents);
    }
    // Two triangles per face, by corner bits: -X, +X, -Y, +Y, -Z, +Z.
    static constexpr std::array<uint32_t, 36> Faces{0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5,
                                                    0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3,
                                                    0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    for (const uint32_t corner : Faces) indices.push_back(base + corner);
    OrientOutwards(vertices, indices, firstIndex, shape.Center);
}

// Sphere or capsule: rings of Segments vertices from the top cap to the bottom one.
void AppendRounded(const ColliderGeometry& shape, float halfLength, std::vector<Vec3>& vertices,
                   std::vector<uint32_t>& indices) {
    constexpr int Segments = 8;
    constexpr float Pi = 3.14159265358979f;
    const float r = shape.Radius;
    // Height along the axis and radius of each ring: 45 degrees and the equator per cap.
    std::vector<Vec2> rings{{halfLength + r * std::cos(Pi / 4), r * std::sin(Pi / 4)},
                            {halfLength, r}};
    // A sphere has a single equator; a second ring at the same height would add a band of
    // triangles without area. A sphere thus gets 3 rings and a capsule 4.
    if (halfLength > 0) rings.push_back({-halfLength, r});
    rings.push_back({-halfLength - r * std::cos(Pi / 4), r * std::sin(Pi / 4)});

    const int axis = std::clamp(shape.Axis, 0, 2);
    // Puts the axis coordinate in its slot and the other two in the slots that follow cyclically:
    // for axis 1, `along` goes to Y, `x` to Z and `z` to X.
    const auto place = [&](float along, float x, float z) {
        Vec3 v;
        v[axis] = along;
        v[(axis + 1) % 3] = x;
        v[(axis + 2) % 3] = z;
        return shape.Center + v;
    };
    const auto base = static_cast<uint32_t>(vertices.size());
    const std::size_t firstIndex = indices.size();
    // The vertex order is fixed, as the index arithmetic below depends on it: top pole, rings from
    // top to bottom, bottom pole.
    vertices.push_back(place(halfLength + r, 0, 0));
    for (const Vec2 ring : rings)
        for (int s = 0; s < Segments; ++s) {
            const float angle = 2 * Pi * static_cast<float>(s) / Segments;
            vertices.push_back(place(ring.x, ring.y * std::cos(angle), ring.y * std::sin(angle)));
        }
    vertices.push_back(place(-halfLength - r, 0, 0));

    const auto ringVertex = [&](std::size_t ring, int s) {
        // The remainder closes the ring: s = 8 is vertex 0 again, so ring 1 gives base + 9 for
        // both.
        return base + 1 + static_cast<uint32_t>(ring * Segments) +
               static_cast<uint32_t>(s % Segments);
    };
    // For a sphere this is base + 1 + 3 * 8 = base + 25, the last of its 26 vertices.
    const uint32_t bottom = base + 1 + static_cast<uint32_t>(rings.size() * Segments);
    // Each step builds one slice from pole to pole: a triangle at the top, two for each band
    // between neighbouring rings and one at the bottom.
    for (int s = 0; s < Segments; ++s) {
        indices.insert(indices.end(), {base, ringVertex(0, s), ringVertex(0, s + 1)});
        for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring)
            indices.insert(indices.end(), {ringVertex(ring, s), ringVertex(ring + 1, s),
                                           ringVertex(ring + 1, s + 1), ringVertex(ring, s),
                                           ringVertex(ring + 1, s + 1), ringVertex(ring, s + 1)});
        indices.insert(indices.end(), {bottom, ringVertex(rings.size() - 1, s + 1),
                                       ringVertex(rings.size() - 1, s)});
    }
    OrientOutwards(vertices, indices, firstIndex, shape.Center);
}

// Triangles keep the winding they were given, without OrientOutwards, because a mesh need not be
// convex around any point.
void AppendMesh(const ColliderGeometry& shape, std::vector<Vec3>& vertices,
                std::vector<uint32_t>& indices) {
    const auto base = static_cast<uint32_t>(vertices.size());
    for (uint32_t i = 0; i < shape.Vertices->size(); ++i) vertices.push_back(MeshVertex(shape, i));
    // Leaves out an incomplete last triangle: of 8 indices, 6 are used.
    const std::size_t whole = shape.Indices->size() / 3 * 3;
    for (std::size_t i = 0; i < whole; ++i) indices.push_back(base + (*shape.Indices)[i]);
}

// The segment between the centres of a capsule's caps.
void CapsuleSegment(const ColliderGeometry& shape, Vec3& from, Vec3& to) {
    const Vec3 half = AxisVector(shape.Axis) * shape.HalfLength;
    from = shape.Center - half;
    to = shape.Center + half;
}

}  // namespace

Vec3 ClosestPointOnShape(const ColliderGeometry& shape, Vec3 point) {
    switch (shape.Kind) {
        case ShapeKind::Box:
            // Clamping per axis leaves a point inside unchanged. It needs half extents of 0 or
            // more, which BoxCollider::Geometry ensures by taking absolute values.
            return shape.Center +
                   glm::clamp(point - shape.Center, -shape.HalfExtents, shape.HalfExtents);
        case ShapeKind::Sphere:
            return ClampToRadius(point, shape.Center, shape.Radius);
        case ShapeKind::Capsule: {
            Vec3 from, to;
            CapsuleSegment(shape, from, to);
            // A capsule is every point within Radius of the segment between its cap centres, so
            // the nearest point on that segment serves as the core of a sphere.
            return ClampToRadius(point, ClosestPointOnSegment(point, from, to), shape.Radius);
        }
        case ShapeKind::Mesh:
            break;
    }
    // Stays the result for a mesh without triangles, which hands the point back.
    Vec3 best = point;
    float bestDistance2 = std::numeric_limits<float>::infinity();
    const auto& indices = *shape.Indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 candidate = ClosestPointOnTriangle(point, MeshVertex(shape, indices[i]),
                                                      MeshVertex(shape, indices[i + 1]),
                                                      MeshVertex(shape, indices[i + 2]));
        const Vec3 d = candidate - point;
        // Squared distances give the same order without a square root. The strict comparison keeps
        // the earliest of equally near triangles.
        if (const float distance2 = glm::dot(d, d); distance2 < bestDistance2) {
            bestDistance2 = distance2;
            best = candidate;
        }
    }
    return best;
}

void AppendShapeTriangles(const ColliderGeometry& shape, std::vector<Vec3>& vertices,
                          std::vector<uint32_t>& indices) {
    switch (shape.Kind) {
        case ShapeKind::Box:
            AppendBox(shape, vertices, indices);
            break;
        case ShapeKind::Sphere:
            // A sphere is a capsule whose caps share one centre, hence the half length of 0.
            AppendRounded(shape, 0, vertices, indices);
            break;
        case ShapeKind::Capsule:
            AppendRounded(shape, shape.HalfLength, vertices, indices);
            break;
        case ShapeKind::Mesh:
            AppendMesh(shape, vertices, indices);
            break;
    }
}

Bounds ShapeBounds(const ColliderGeometry& shape, Vec3 position, Quat rotation) {
    const auto world = [&](Vec3 local) { return position + rotation * local; };
    switch (shape.Kind) {
        case ShapeKind::Box: {
            // The columns are the box's axes in the world, and summing their absolute values times
            // the half extents gives the reach along each world axis. Half extents (2, 1, 1)
            // turned 90 degrees about Z reach (1, 2, 1).
            const glm::mat3 r = glm::mat3_cast(rotation);
            Vec3 extent{0};
            for (int column = 0; column < 3; ++column)
                extent += glm::abs(r[column]) * shape.HalfExtents[column];
            const Vec3 centre = world(shape.Center);
            return {centre - extent, centre + extent};
        }
        case ShapeKind::Sphere: {
            // Rotation matters only through the offset of the centre from the object's position.
            const Vec3 centre = world(shape.Center);
            return {centre - shape.Radius, centre + shape.Radius};
        }
        case ShapeKind::Capsule: {
            Vec3 from, to;
            CapsuleSegment(shape, from, to);
            from = world(from);
            to = world(to);
            // Encloses the two cap spheres, and with them the cylinder between. Cap centres at Y
            // -1 and 1 with radius 0.5 give Y -1.5 to 1.5.
            return {glm::min(from, to) - shape.Radius, glm::max(from, to) + shape.Radius};
        }
        case ShapeKind::Mesh:
            break;
    }
    // Without vertices there is no first one to start from, so the bounds shrink to the object's
    // position.
    if (shape.Vertices->empty()) return {position, position};
    // Starting from a real vertex keeps the origin out of the bounds when the mesh lies away from
    // it. Vertices that no triangle uses count as well.
    Bounds bounds{world(MeshVertex(shape, 0)), world(MeshVertex(shape, 0))};
    for (uint32_t i = 1; i < shape.Vertices->size(); ++i) {
        const Vec3 v = world(MeshVertex(shape, i));
        bounds.Min = glm::min(bounds.Min, v);
        bounds.Max = glm::max(bounds.Max, v);
    }
    return bounds;
}

}  // namespace Engine
