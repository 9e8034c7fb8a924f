#pragma once
// A built navigation mesh: convex polygons over the walkable ground, already
// shrunk by the agent radius it was built for. Its surface follows the ground
// to within half a CellHeight. Built by NavMeshBuilder, or loaded from the
// tile data of a mesh built before (a bake).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavPath.h"

namespace Engine {

class NavMesh {
public:
    // How far, in metres, the start and the target of a path may be from the
    // mesh; they are moved to the nearest mesh point within it.
    static constexpr float PathEndSearchDistance = 2.0f;

    // The Detour objects, known only to the navigation sources.
    struct Impl;
    explicit NavMesh(std::unique_ptr<Impl> impl);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // A mesh from the bytes TileData gave; nullptr with `error` set when they
    // are not a whole tile of this Detour version and byte order.
    static std::shared_ptr<NavMesh> FromTile(std::span<const unsigned char> tile,
                                             std::string& error);
    // The mesh's one Detour tile (the first of a mesh built a tile at a time,
    // NavTiledBuild, which no bake holds). Builds of the same geometry and
    // settings give the same bytes, and a mesh loaded from them gives them back
    // unchanged.
    std::vector<unsigned char> TileData() const;

    // Different for every mesh built, so a path knows which mesh it is for.
    uint64_t Id() const;

    // The mesh point nearest to `point` within `maxDistance` metres (straight
    // line, any polygon); false and `out` untouched when there is none.
    bool SamplePosition(Vec3 point, float maxDistance, Vec3& out) const;
    // The shortest path between the mesh points nearest to `from` and `to`.
    // True only for a complete path; `out` also holds a partial one.
    bool CalculatePath(Vec3 from, Vec3 to, NavPath& out) const;
    // Polygon edges as a line list, each shared edge once: points 2i and 2i+1
    // are the ends of edge i, in world coordinates.
    std::vector<Vec3> EdgeLines() const;

    Impl& Detail() const { return *m_Impl; }

private:
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Engine
