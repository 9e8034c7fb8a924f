#pragma once
// The Detour side of a NavMesh. Included by the navigation sources only; no
// public header may include it.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace Engine {

struct DetourDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

// Polygon flag every walkable polygon carries; the default filter needs one.
inline constexpr unsigned short WalkablePolygonFlag = 1;
// Longest path in polygons: what a crowd agent's corridor holds.
inline constexpr int MaxPathPolygons = 255;
// Search nodes of a mesh's queries, enough for any path over a level's mesh;
// also the most polygons one search visits.
inline constexpr int QueryNodes = 2048;

inline Vec3 ToVec3(const float* p) {
    return {p[0], p[1], p[2]};
}

struct NavMesh::Impl {
    std::unique_ptr<dtNavMesh, DetourDeleter> Mesh;
    std::unique_ptr<dtNavMeshQuery, DetourDeleter> Query;
    dtQueryFilter Filter;
    uint64_t Id = 0;  // set by NavMesh

    // A mesh over one tile, which it takes over (allocated with dtAlloc and
    // freed on failure too); nullptr with `error` set when Detour refuses it.
    static std::shared_ptr<NavMesh> FromOwnedTile(unsigned char* tile, int size,
                                                  std::string& error);
    // A mesh over a grid of tiles laid out by `params`, which it takes over
    // (dtAlloc'ed; freed on failure too).
    static std::shared_ptr<NavMesh> FromOwnedTiles(const dtNavMeshParams& params,
                                                   std::vector<std::pair<unsigned char*, int>> tiles,
                                                   std::string& error);

    // The diagonal of the box round every tile (m).
    float Extent() const;
    // The polygon and the point on it nearest to `point` within `maxDistance`.
    bool Nearest(Vec3 point, float maxDistance, dtPolyRef& polygon, Vec3& nearest) const;
    // Of the polygons connected to `start`, the point nearest to `target`.
    bool NearestReachable(dtPolyRef start, Vec3 startPoint, Vec3 target, dtPolyRef& polygon,
                          Vec3& nearest) const;
    // The path from a point on `start` towards `target`.
    NavPath FindPath(dtPolyRef start, Vec3 startPoint, Vec3 target) const;
};

}  // namespace Engine
