/*
 * Builds a box mesh or takes one from the caller, then pushes its vertices in world space while
 * measuring each against its rest place. Both sources end in SetMesh, which stores current and
 * rest positions as two lists of equal length. Deform reads both with the same index, so they must
 * stay matched.
 */
#include "engine/mesh/DeformableMesh.h"

#include <algorithm>
#include <utility>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace Engine {

void DeformableMesh::Describe(ComponentType<DeformableMesh>& type) {
    type.Field("Radius", &DeformableMesh::Radius)
        .Field("MaxDisplacement", &DeformableMesh::MaxDisplacement)
        .Field("Softness", &DeformableMesh::Softness)
        .Field("BoxSize", &DeformableMesh::BoxSize)
        .Field("BoxSubdivisions", &DeformableMesh::BoxSubdivisions);
}

void DeformableMesh::OnCreate() {
    if (m_Vertices.empty()) SetBox(BoxSize, BoxSubdivisions);
}

void DeformableMesh::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    // Copied before the move below, which may leave the parameter empty.
    m_RestVertices = vertices;
    m_Vertices = std::move(vertices);
    m_Indices = std::move(indices);
    ++m_Version;
}

void DeformableMesh::SetBox(Vec3 size, int subdivisions) {
    // Zero segments would divide by zero below.
    const int segments = std::max(1, subdivisions);
    const auto row = static_cast<uint32_t>(segments + 1);
    const Vec3 half = size * 0.5f;
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            // Two directions across the face whose cross product points out of it.
            Vec3 normal(0), u(0), v(0);
            normal[axis] = side;
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            // On axis 0, y x z points along +x; the swap gives z x y, along -x, so the one winding
            // below faces outward on both sides.
            if (side < 0) std::swap(u, v);
            const auto first = static_cast<uint32_t>(vertices.size());
            for (int j = 0; j <= segments; ++j)
                for (int i = 0; i <= segments; ++i) {
                    const float a = 2.0f * static_cast<float>(i) / static_cast<float>(segments) - 1;
                    const float b = 2.0f * static_cast<float>(j) / static_cast<float>(segments) - 1;
                    vertices.push_back(half * (normal + a * u + b * v));
                }
            for (uint32_t j = 0; j + 1 < row; ++j)
                for (uint32_t i = 0; i + 1 < row; ++i) {
                    // With 4 segments a row has 5 vertices: on the second face (first = 25), j = 1
                    // and i = 2 give corner 32 and the triangles 32, 33, 38 and 32, 38, 37.
                    const uint32_t corner = first + j * row + i;
                    indices.insert(indices.end(), {corner, corner + 1, corner + row + 1, corner,
                                                   corner + row + 1, corner + row});
                }
        }
    }
    SetMesh(std::move(vertices), std::move(indices));
}

void DeformableMesh::Deform(Vec3 worldPoint, Vec3 force) {
    // Written as a negation so that a NaN radius is turned away along with zero and below.
    if (!(Radius > 0)) return;
    const Mat4 toWorld = GetTransform().LocalToWorld();
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 push = force * Softness;
    const float cap = std::max(0.0f, MaxDisplacement);
    bool moved = false;
    for (std::size_t i = 0; i < m_Vertices.size(); ++i) {
        const Vec3 at = Vec3(toWorld * Vec4(m_Vertices[i], 1));
        const float d = glm::distance(at, worldPoint) / Radius;
        if (d >= 1) continue;
        const float falloff = (1 - d * d) * (1 - d * d);
        const Vec3 rest = Vec3(toWorld * Vec4(m_RestVertices[i], 1));
        Vec3 offset = at + push * falloff - rest;
        // The offset runs from the rest place, so earlier dents count: with a cap of 0.2, a vertex
        // already 0.15 out and pushed 0.1 further the same way stops at 0.2.
        if (glm::length(offset) > cap) offset = SafeNormalize(offset) * cap;
        const Vec3 dented = Vec3(toLocal * Vec4(rest + offset, 1));
        if (dented == m_Vertices[i]) continue;
        m_Vertices[i] = dented;
        moved = true;
    }
    if (moved) ++m_Version;
}

}  // namespace Engine
