/*
 * Turns triangles into a navigation mesh, and hashes the inputs of a build into the key its bake
 * is found by. A build checks settings and geometry, lays a cell grid over the triangles' bounds
 * and has Recast make one tile of it, which then becomes the Detour mesh. A step that fails leaves
 * its reason in m_Error and ends the build with nullptr.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <fmt/format.h>

#include "engine/nav/BakeHash.h"
#include "engine/nav/NavMeshImpl.h"
#include "engine/nav/RecastTile.h"

namespace Engine {

namespace {

// Raised whenever the build turns the same geometry into a different mesh, so
// that every bake made before goes stale.
constexpr uint32_t BuildVersion = 1;

}  // namespace

uint64_t NavMeshBuilder::Key(const NavGeometry& geometry) const {
    BakeHash hash;
    hash.Add(BuildVersion);
    hash.Add(static_cast<uint32_t>(DT_NAVMESH_VERSION));
    const NavBuildSettings& s = m_Settings;
    for (float value :
         {s.AgentRadius, s.AgentHeight, s.MaxSlope, s.StepHeight, s.CellSize, s.CellHeight,
          MinRegionArea, MergeRegionArea, MaxEdgeLength, MaxSimplificationError,
          DetailSampleDistanceCells, DetailSampleMaxErrorCells, CellRounding})
        hash.Add(value);
    hash.Add(static_cast<uint32_t>(MaxVerticesPerPolygon));
    // The count goes in before the items, so the key also depends on where the vertices end and
    // the indices begin.
    hash.Add(static_cast<uint64_t>(geometry.Vertices.size()));
    for (const Vec3& v : geometry.Vertices) {
        hash.Add(v.x);
        hash.Add(v.y);
        hash.Add(v.z);
    }
    hash.Add(static_cast<uint64_t>(geometry.Indices.size()));
    for (uint32_t index : geometry.Indices) hash.Add(index);
    return hash.Value();
}

std::shared_ptr<NavMesh> NavMeshBuilder::Fail(std::string error) {
    m_Error = std::move(error);
    return nullptr;
}

std::shared_ptr<NavMesh> NavMeshBuilder::Build(const NavGeometry& geometry) {
    m_Error.clear();
    if (std::string problem = CheckSettings(m_Settings); !problem.empty()) return Fail(problem);
    if (std::string problem = CheckGeometry(geometry); !problem.empty()) return Fail(problem);

    rcConfig config = RecastConfig(m_Settings);
    const RecastTriangles triangles = MarkTriangles(geometry, config.walkableSlopeAngle);
    float low[3], high[3];
    rcCalcBounds(triangles.Vertices, triangles.VertexCount, low, high);
    PlaceGrid(config, low, high);
    // Widened before multiplying, since 50000 x 50000 cells would overflow an int. Exactly 4096 x
    // 4096 = 16777216 cells still pass.
    const long long cells = static_cast<long long>(config.width) * config.height;
    if (cells > MaxCells)
        return Fail(fmt::format("{} x {} cells is more than one build allows; raise CellSize",
                                config.width, config.height));

    TileBytes tile;
    if (std::string problem = BuildRecastTile(config, m_Settings, triangles, {}, 0, 0, tile);
        !problem.empty())
        return Fail(problem);
    // No data without a problem text is not a Recast failure: the triangles gave no polygon, which
    // gets a message of its own.
    if (!tile.Data)
        return Fail(
            fmt::format("nothing walkable in {} triangles (slopes, clearance or too small an area)",
                        triangles.Count()));
    std::string error;
    // release() gives the bytes up for good: FromOwnedTile frees them on failure too, so they must
    // not be freed here again.
    std::shared_ptr<NavMesh> mesh =
        NavMesh::Impl::FromOwnedTile(tile.Data.release(), tile.Size, error);
    return mesh ? mesh : Fail(error);
}

}  // namespace Engine
