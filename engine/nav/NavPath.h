#pragma once
// A path over a navigation mesh, as queries return it and agents follow it.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// Metres along a line through the points in order.
float PolylineLength(const std::vector<Vec3>& points);

enum class NavPathStatus {
    // No path: no mesh, or the start or the target is too far from it.
    None,
    // The target cannot be reached from the start; the path ends at the
    // reachable point nearest to it.
    Partial,
    // The path ends at the mesh point nearest to the target.
    Complete,
};

class NavPath {
public:
    NavPath() = default;
    NavPath(NavPathStatus status, std::vector<Vec3> corners, std::vector<uint64_t> polygons,
            uint64_t meshId)
        : m_Status(status),
          m_Corners(std::move(corners)),
          m_Polygons(std::move(polygons)),
          m_MeshId(meshId) {}

    NavPathStatus Status() const { return m_Status; }
    // Turning points from the start to the end, world positions on the mesh;
    // empty for None.
    const std::vector<Vec3>& Corners() const { return m_Corners; }
    // Metres along the corners.
    float Length() const { return PolylineLength(m_Corners); }

    // The mesh polygons the path crosses, and the mesh (NavMesh::Id) they
    // belong to; agents following the path walk through them.
    const std::vector<uint64_t>& Polygons() const { return m_Polygons; }
    uint64_t MeshId() const { return m_MeshId; }

private:
    NavPathStatus m_Status = NavPathStatus::None;
    std::vector<Vec3> m_Corners;
    std::vector<uint64_t> m_Polygons;
    uint64_t m_MeshId = 0;
};

}  // namespace Engine
