/*
 * Loads Detour tiles into a mesh and answers nearest-point and path queries on it. Both loaders
 * that take over tile memory end in WithQuery, which adds the query object and makes the NavMesh,
 * whose constructor numbers it. A path request snaps its start with Nearest; FindPath then snaps
 * the target, searches a corridor of polygons and pulls it tight into corners, turning to
 * NearestReachable when the target cannot be reached. Searches write to the node pool of the
 * shared Query even in const methods, so two must not run on one mesh at once.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>

#include <atomic>
#include <cstring>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "engine/nav/NavMeshImpl.h"
#include "engine/nav/NavTileCheck.h"

namespace Engine {

namespace {

// Counted up before use, so the first mesh gets 1; atomic, so meshes made on different threads get
// different ids.
std::atomic<uint64_t> g_LastMeshId{0};

// Keeps the polygon whose closest point is nearest to a point, in a straight line.
class NearestPolygonQuery final : public dtPolyQuery {
public:
    // m_Distance starts as the limit and shrinks to the best distance found, so one comparison
    // serves both.
    NearestPolygonQuery(const dtNavMeshQuery& query, Vec3 point, float maxDistance)
        : m_Query(query), m_Point(point), m_Distance(maxDistance) {}

    // Detour may hand over the polygons in several batches; the members carry the best one from
    // batch to batch.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(
                    m_Query.closestPointOnPoly(refs[i], glm::value_ptr(m_Point), closest, nullptr)))
                continue;
            const float distance = glm::distance(ToVec3(closest), m_Point);
            // A polygon exactly at the limit still counts, and of two equally near the later one
            // wins.
            if (distance > m_Distance) continue;
            m_Distance = distance;
            m_Polygon = refs[i];
            m_Nearest = ToVec3(closest);
        }
    }

    // 0 is Detour's invalid reference and means nothing was near enough.
    dtPolyRef Polygon() const { return m_Polygon; }
    Vec3 Nearest() const { return m_Nearest; }

private:
    const dtNavMeshQuery& m_Query;
    Vec3 m_Point;
    float m_Distance;
    dtPolyRef m_Polygon = 0;
    Vec3 m_Nearest{0};
};

// Corners of one straight path.
constexpr int MaxCorners = MaxPathPolygons + 1;

}  // namespace

bool NavMesh::Impl::Nearest(Vec3 point, float maxDistance, dtPolyRef& polygon,
                            Vec3& nearest) const {
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0)) return false;
    // The box only gathers candidates: with a maxDistance of 2 its corners are about 3.46 away, so
    // the query object measures the straight distance itself.
    const Vec3 halfExtents(maxDistance);
    NearestPolygonQuery query(*Query, point, maxDistance);
    Query->queryPolygons(glm::value_ptr(point), glm::value_ptr(halfExtents), &Filter, &query);
    // The outputs are written only on success, so SamplePosition leaves its caller's point alone
    // when it fails.
    if (!query.Polygon()) return false;
    polygon = query.Polygon();
    nearest = query.Nearest();
    return true;
}

// The diagonal of the box around all tiles, which no two points of the mesh exceed: a flat 60 by
// 60 mesh gives about 85. The bounds start inverted, so the first tile replaces both, and a mesh
// without tiles is recognised by low staying above high.
float NavMesh::Impl::Extent() const {
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    const dtNavMesh& mesh = *Mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        low = glm::min(low, ToVec3(tile->header->bmin));
        high = glm::max(high, ToVec3(tile->header->bmax));
    }
    return low.x <= high.x ? glm::distance(low, high) : 0;
}

bool NavMesh::Impl::NearestReachable(dtPolyRef start, Vec3 startPoint, Vec3 target,
                                     dtPolyRef& polygon, Vec3& nearest) const {
    // A circle around the start wide enough for the whole mesh finds every polygon connected to it.
    if (!Mesh->isValidPolyRef(start)) return false;
    const float everywhere = Extent();
    // As many entries as the query has search nodes, since WithQuery initialises it with the same
    // QueryNodes.
    std::vector<dtPolyRef> reachable(QueryNodes);
    int count = 0;
    Query->findPolysAroundCircle(start, glm::value_ptr(startPoint), everywhere, &Filter,
                                 reachable.data(), nullptr, nullptr, &count, QueryNodes);
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count; ++i) {
        float closest[3];
        if (dtStatusFailed(
                Query->closestPointOnPoly(reachable[i], glm::value_ptr(target), closest, nullptr)))
            continue;
        const float distance = glm::distance(ToVec3(closest), target);
        if (distance >= best) continue;
        best = distance;
        polygon = reachable[i];
        nearest = ToVec3(closest);
    }
    return count > 0;
}

NavPath NavMesh::Impl::FindPath(dtPolyRef start, Vec3 startPoint, Vec3 target) const {
    dtPolyRef end = 0;
    Vec3 endPoint;
    if (!Nearest(target, PathEndSearchDistance, end, endPoint)) return {};

    dtPolyRef polygons[MaxPathPolygons];
    int polygonCount = 0;
    const dtStatus status =
        Query->findPath(start, end, glm::value_ptr(startPoint), glm::value_ptr(endPoint), &Filter,
                        polygons, &polygonCount, MaxPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) return {};
    // Detour reports success even when it only got part of the way, so the last polygon has to be
    // compared with the goal. They also differ when the corridor was cut off at MaxPathPolygons.
    const bool partial = polygons[polygonCount - 1] != end;
    if (partial) {
        // The search gave up in the polygon whose entry was nearest to the target;
        // walk instead to the point nearest to it of all the start can reach.
        if (!NearestReachable(start, startPoint, target, end, endPoint)) return {};
        // The second search replaces the first corridor. The path still counts as partial, because
        // its new end is not the point asked for.
        if (dtStatusFailed(Query->findPath(start, end, glm::value_ptr(startPoint),
                                           glm::value_ptr(endPoint), &Filter, polygons,
                                           &polygonCount, MaxPathPolygons)) ||
            polygonCount == 0)
            return {};
    }

    // Three floats a corner. A corridor of n polygons crosses n - 1 edges, which with both ends
    // makes n + 1 corners: 4 for 3 polygons.
    float cornerPoints[MaxCorners * 3];
    int cornerCount = 0;
    Query->findStraightPath(glm::value_ptr(startPoint), glm::value_ptr(endPoint), polygons,
                            polygonCount, cornerPoints, nullptr, nullptr, &cornerCount, MaxCorners);
    std::vector<Vec3> corners;
    corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) corners.push_back(ToVec3(cornerPoints + 3 * i));
    // The corridor and the mesh id travel with the corners, so a path from another mesh can be
    // told apart.
    return NavPath(partial ? NavPathStatus::Partial : NavPathStatus::Complete, std::move(corners),
                   std::vector<uint64_t>(polygons, polygons + polygonCount), Id);
}

namespace {

// Queries over a mesh that holds its tiles.
std::shared_ptr<NavMesh> WithQuery(std::unique_ptr<NavMesh::Impl> impl, std::string& error) {
    // On failure impl is dropped here together with the mesh and the tiles it owns, so callers
    // must not free them again.
    impl->Query.reset(dtAllocNavMeshQuery());
    if (!impl->Query || dtStatusFailed(impl->Query->init(impl->Mesh.get(), QueryNodes))) {
        error = "preparing mesh queries failed";
        return nullptr;
    }
    return std::make_shared<NavMesh>(std::move(impl));
}

}  // namespace

// Takes over `tile` whatever the outcome. It must come from dtAlloc, since either dtFree or the
// mesh releases it.
std::shared_ptr<NavMesh> NavMesh::Impl::FromOwnedTile(unsigned char* tile, int size,
                                                      std::string& error) {
    auto impl = std::make_unique<NavMesh::Impl>();
    impl->Mesh.reset(dtAllocNavMesh());
    if (!impl->Mesh) {
        dtFree(tile);
        error = "allocating the navigation mesh failed";
        return nullptr;
    }
    // Once loaded, the mesh owns the tile data.
    if (dtStatusFailed(impl->Mesh->init(tile, size, DT_TILE_FREE_DATA))) {
        // A tile that Detour refuses does not become the mesh's, so it is still ours to free.
        dtFree(tile);
        error = "Detour refused the tile";
        return nullptr;
    }
    return WithQuery(std::move(impl), error);
}

std::shared_ptr<NavMesh> NavMesh::Impl::FromOwnedTiles(
    const dtNavMeshParams& params, std::vector<std::pair<unsigned char*, int>> tiles,
    std::string& error) {
    auto impl = std::make_unique<NavMesh::Impl>();
    impl->Mesh.reset(dtAllocNavMesh());
    // Marks where ownership changes: tiles before this index belong to the mesh, the rest to this
    // function. If the third of five is refused it is 2, and tiles 2 to 4 are freed below.
    std::size_t added = 0;
    if (!impl->Mesh || dtStatusFailed(impl->Mesh->init(&params))) {
        error = "allocating the navigation mesh failed";
    } else {
        // Each tile the mesh takes it owns.
        for (; added < tiles.size(); ++added)
            if (dtStatusFailed(impl->Mesh->addTile(tiles[added].first, tiles[added].second,
                                                   DT_TILE_FREE_DATA, 0, nullptr))) {
                error = "Detour refused a tile";
                break;
            }
    }
    if (added < tiles.size()) {
        for (std::size_t i = added; i < tiles.size(); ++i) dtFree(tiles[i].first);
        return nullptr;
    }
    return WithQuery(std::move(impl), error);
}

std::shared_ptr<NavMesh> NavMesh::FromTile(std::span<const unsigned char> tile,
                                           std::string& error) {
    // Has to come before loading, because Detour follows the counts in a tile's header without
    // comparing them with its size.
    if (auto fault = FindTileFault(tile)) {
        error = std::move(*fault);
        return nullptr;
    }
    // The mesh frees its tile through Detour's allocator, so the caller's bytes are copied into
    // memory from there. FromOwnedTile releases the copy if loading fails.
    auto* copy = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
    if (!copy) {
        error = "out of memory for the tile";
        return nullptr;
    }
    std::memcpy(copy, tile.data(), tile.size());
    return Impl::FromOwnedTile(copy, static_cast<int>(tile.size()), error);
}

std::vector<unsigned char> NavMesh::TileData() const {
    const dtNavMesh& mesh = *m_Impl->Mesh;
    // Only the first tile is copied, which is the whole mesh just when it was made from a single
    // tile.
    const dtMeshTile* tile = mesh.getTile(0);
    if (!tile || !tile->data) return {};
    return {tile->data, tile->data + tile->dataSize};
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {
    m_Impl->Id = ++g_LastMeshId;
}

NavMesh::~NavMesh() = default;

uint64_t NavMesh::Id() const {
    return m_Impl->Id;
}

bool NavMesh::SamplePosition(Vec3 point, float maxDistance, Vec3& out) const {
    dtPolyRef polygon = 0;
    return m_Impl->Nearest(point, maxDistance, polygon, out);
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, NavPath& out) const {
    dtPolyRef start = 0;
    Vec3 startPoint;
    // Both ends may lie up to PathEndSearchDistance off the mesh. A partial path is stored in
    // `out` although the result is false.
    out = m_Impl->Nearest(from, PathEndSearchDistance, start, startPoint)
              ? m_Impl->FindPath(start, startPoint, to)
              : NavPath();
    return out.Status() == NavPathStatus::Complete;
}

// Every two points make one line.
std::vector<Vec3> NavMesh::EdgeLines() const {
    std::vector<Vec3> lines;
    const dtNavMesh& mesh = *m_Impl->Mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            for (int v = 0; v < poly.vertCount; ++v) {
                // Inner edges name the neighbour (index + 1); draw them from the lower index only.
                const unsigned short neighbour = poly.neis[v];
                // Polygons 2 and 5 sharing an edge store 6 and 3: polygon 2 draws it, polygon 5
                // skips it as 3 - 1 < 5. Border edges (0) and edges to other tiles are not
                // skipped.
                if (neighbour != 0 && !(neighbour & DT_EXT_LINK) && neighbour - 1 < p) continue;
                // Wraps round, so the last vertex joins the first and closes the outline.
                const int next = (v + 1) % poly.vertCount;
                lines.push_back(ToVec3(&tile->verts[poly.verts[v] * 3]));
                lines.push_back(ToVec3(&tile->verts[poly.verts[next] * 3]));
            }
        }
    }
    return lines;
}

}  // namespace Engine
