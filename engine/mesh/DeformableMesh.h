#pragma once
// A mesh that takes dents, such as a car body rammed into a wall of zombies. It
// holds vertices and triangles in the object's local space and moves the
// vertices when dented; Version() changes whenever they move, so a renderer
// knows to upload them again. Colliders on the object are left as they are.
//
// The mesh comes from SetMesh or SetBox. One that has no vertices when the
// component is created becomes a box of BoxSize split into BoxSubdivisions
// segments along every edge, so that each face has vertices inside it to push
// in. The vertices as given are the rest shape.
//
// A dent at point p with force F moves every vertex v within Radius of p, at
// distance d, by F x Softness x (1 - (d / Radius)^2)^2: the full push at p,
// fading smoothly to nothing at Radius. However many dents it takes, no vertex
// ends up farther than MaxDisplacement from its rest place.
//
// Units: metres and newtons in world space, so the object's scale and rotation
// apply; the box size is in the object's space.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class ComponentType;

class DeformableMesh final : public Component {
public:
    float Radius = 0.5f;
    float MaxDisplacement = 0.2f;
    // Metres the vertex at a dent's centre moves per newton of force.
    float Softness = 0.001f;
    // The box made on creation when there is no mesh.
    Vec3 BoxSize{1};
    int32_t BoxSubdivisions = 4;

    // Object space; three indices per triangle.
    const std::vector<Vec3>& Vertices() const { return m_Vertices; }
    const std::vector<uint32_t>& Indices() const { return m_Indices; }
    // Changes with every change to the vertices.
    uint64_t Version() const { return m_Version; }

    // Replaces the mesh and its rest shape; every index must be below the vertex count.
    void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    // A box centred on the origin with full edge lengths `size`, split into
    // `subdivisions` segments (1 or more) along every edge. Each face has vertices of
    // its own, and triangles are wound so that (b - a) x (c - a) points out of the box.
    void SetBox(Vec3 size, int subdivisions);
    void Deform(Vec3 worldPoint, Vec3 force);

    static void Describe(ComponentType<DeformableMesh>& type);

protected:
    void OnCreate() override;

private:
    std::vector<Vec3> m_Vertices;
    std::vector<Vec3> m_RestVertices;
    std::vector<uint32_t> m_Indices;
    uint64_t m_Version = 0;
};

}  // namespace Engine
