/*
 * Turns world-space triangles into a one-tile Detour mesh, and hashes the same input into the key
 * its bake is found by. Build checks settings and geometry, converts lengths to cells and runs the
 * Recast stages in a fixed order, from height field through regions and contours to polygons and
 * the packed tile. A stage that fails ends the build through Fail, which keeps the message in
 * m_Error and returns null. Key has to cover the settings and constants that shape the mesh in
 * Build, so a new one there belongs in Key as well.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/nav/BakeHash.h"
#include "engine/nav/NavMeshImpl.h"

namespace Engine {

namespace {

// Overloads pick the free function that matches the type, so an early return in Build releases
// whatever was allocated up to then.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Keeps Recast's error messages so a failed step can say why.
class BuildContext final : public rcContext {
public:
    std::string Errors;

protected:
    // Warnings and progress messages are dropped; several errors are joined with "; ".
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category != RC_LOG_ERROR) return;
        if (!Errors.empty()) Errors += "; ";
        Errors.append(message, static_cast<std::size_t>(length));
    }
};

// Recast's own tuning, in cells: polygon size and how closely contours and the
// detail surface follow the voxels.
constexpr float MaxSimplificationError = 1.3f;
// Also the most that Detour accepts for one polygon, so raising it makes dtCreateNavMeshData fail.
constexpr int MaxVerticesPerPolygon = 6;
constexpr float DetailSampleDistanceCells = 6.0f;
constexpr float DetailSampleMaxErrorCells = 1.0f;
// Raised whenever the build turns the same geometry into a different mesh, so
// that every bake made before goes stale.
constexpr uint32_t BuildVersion = 1;

// Returns the first problem in the listed order, or an empty string. The tests state what must
// hold, so NaN fails them.
std::string CheckSettings(const NavBuildSettings& s) {
    const auto check = [](bool ok, const char* name, float value, const char* range) {
        return ok ? std::string() : fmt::format("{} must be {} (is {})", name, range, value);
    };
    for (std::string problem :
         {check(s.AgentRadius >= 0, "AgentRadius", s.AgentRadius, ">= 0"),
          check(s.AgentHeight > 0, "AgentHeight", s.AgentHeight, "> 0"),
          check(s.MaxSlope >= 0 && s.MaxSlope <= 90, "MaxSlope", s.MaxSlope, "0..90"),
          check(s.StepHeight >= 0, "StepHeight", s.StepHeight, ">= 0"),
          check(s.CellSize > 0, "CellSize", s.CellSize, "> 0"),
          check(s.CellHeight > 0, "CellHeight", s.CellHeight, "> 0")})
        if (!problem.empty()) return problem;
    return {};
}

// Build depends on these checks: indices that are present and below the vertex count prove that
// vertex 0 exists, whose address Build takes. The limit on vertices also means that an accepted
// index fits the int Recast uses.
std::string CheckGeometry(const NavGeometry& g) {
    if (g.Indices.empty()) return "no triangles to build from";
    if (g.Indices.size() % 3 != 0)
        return fmt::format("{} indices is not a whole number of triangles", g.Indices.size());
    if (g.Vertices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return "too many vertices";
    for (uint32_t index : g.Indices)
        if (index >= g.Vertices.size())
            return fmt::format("index {} is past the {} vertices", index, g.Vertices.size());
    return {};
}

// Lengths in whole cells; the tolerance keeps 0.4 m of 0.1 m cells at 4, not 3.
constexpr float CellRounding = 1e-3f;
// Rounds up for sizes that must not be cut short: 0.5 m in 0.2 m cells is 2.5, which becomes 3.
int CellsAtLeast(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell - CellRounding));
}
// Rounds down for limits that must not be exceeded: 0.45 m in 0.1 m cells is 4.5, which becomes 4.
int CellsAtMost(float length, float cell) {
    return static_cast<int>(std::floor(length / cell + CellRounding));
}

}  // namespace

uint64_t NavMeshBuilder::Key(const NavGeometry& geometry) const {
    BakeHash hash;
    hash.Add(BuildVersion);
    // A Detour with another tile version refuses older tiles, so its version is part of the key.
    hash.Add(static_cast<uint32_t>(DT_NAVMESH_VERSION));
    const NavBuildSettings& s = m_Settings;
    for (float value :
         {s.AgentRadius, s.AgentHeight, s.MaxSlope, s.StepHeight, s.CellSize, s.CellHeight,
          MinRegionArea, MergeRegionArea, MaxEdgeLength, MaxSimplificationError,
          DetailSampleDistanceCells, DetailSampleMaxErrorCells, CellRounding})
        hash.Add(value);
    hash.Add(static_cast<uint32_t>(MaxVerticesPerPolygon));
    // The count goes in before the items, so that the end of one list cannot pass for the start of
    // the next.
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
    // Cleared first, so that the error of an earlier build does not outlive a successful one.
    m_Error.clear();
    if (std::string problem = CheckSettings(m_Settings); !problem.empty()) return Fail(problem);
    if (std::string problem = CheckGeometry(geometry); !problem.empty()) return Fail(problem);

    const NavBuildSettings& s = m_Settings;
    rcConfig config{};
    config.cs = s.CellSize;
    config.ch = s.CellHeight;
    config.walkableSlopeAngle = s.MaxSlope;
    // Height and radius round up and the step rounds down, so rounding favours ground the agent
    // really fits on. The default settings give 20 cells of height, a climb of 4 and a radius of
    // 3.
    config.walkableHeight = CellsAtLeast(s.AgentHeight, s.CellHeight);
    config.walkableClimb = CellsAtMost(s.StepHeight, s.CellHeight);
    config.walkableRadius = CellsAtLeast(s.AgentRadius, s.CellSize);
    config.maxEdgeLen = CellsAtMost(MaxEdgeLength, s.CellSize);
    config.maxSimplificationError = MaxSimplificationError;
    // Recast counts region areas in cells, hence the division by the area of one cell: 1 square
    // metre in 0.2 m cells is 25.
    config.minRegionArea = CellsAtLeast(MinRegionArea, s.CellSize * s.CellSize);
    config.mergeRegionArea = CellsAtLeast(MergeRegionArea, s.CellSize * s.CellSize);
    config.maxVertsPerPoly = MaxVerticesPerPolygon;
    config.detailSampleDist = DetailSampleDistanceCells * s.CellSize;
    config.detailSampleMaxError = DetailSampleMaxErrorCells * s.CellHeight;

    const float* vertices = &geometry.Vertices[0].x;
    const int vertexCount = static_cast<int>(geometry.Vertices.size());
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    // Recast puts a surface at the top of the cell that holds it. Starting the
    // cells half a cell low, and lowering the result by as much, puts surfaces a
    // whole number of cells above the lowest point exactly on the mesh and the
    // others within half a cell of it.
    const float halfCell = 0.5f * s.CellHeight;
    config.bmin[1] -= halfCell;
    // The width counts cells along x and the height counts rows along z; the vertical extent plays
    // no part here.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Geometry flat against a vertical plane still needs one row of cells.
    config.width = std::max(config.width, 1);
    config.height = std::max(config.height, 1);
    // Widened before multiplying: 50,000 x 50,000 is 2.5 billion, past the int limit of about 2.1
    // billion.
    const long long cells = static_cast<long long>(config.width) * config.height;
    if (cells > MaxCells)
        return Fail(fmt::format("{} x {} cells is more than one build allows; raise CellSize",
                                config.width, config.height));

    const std::vector<int> triangles(geometry.Indices.begin(), geometry.Indices.end());
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    // Triangles start as not walkable, and rcMarkWalkableTriangles changes those whose slope
    // allows it. The others are still rasterised, as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);

    BuildContext context;
    // Reads the collected errors when a step fails, so the message includes what Recast logged up
    // to that point.
    const auto failed = [&](const char* step) {
        return Fail(context.Errors.empty() ? fmt::format("{} failed", step)
                                           : fmt::format("{} failed: {}", step, context.Errors));
    };

    // Voxelise the triangles, then keep the spans agents can stand on.
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch))
        return failed("allocating the height field");
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount,
                            triangles.data(), triangleCount, areas.data());
    // The climb serves as merge threshold too: when overlapping spans have tops within that many
    // cells, walkable wins over not walkable.
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, triangles.data(), areas.data(),
                              triangleCount, *solid, config.walkableClimb))
        return failed("rasterising");
    // This filter can make spans walkable again, such as a low kerb, so it runs before the two
    // that take walkability away.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    // Shrink by the agent radius and split the ground into simple regions.
    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight,
                                               config.walkableClimb, *solid, *compact))
        return failed("compacting the height field");
    // Later steps read the compact field, so the memory of the full one can go now.
    solid.reset();
    // Done before the regions are built, so that they cover places for the agent's centre and path
    // searches can treat the agent as a point.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact))
        return failed("eroding by the agent radius");
    // rcBuildRegions reads this distance field, so it has to be there first.
    if (!rcBuildDistanceField(&context, *compact)) return failed("building the distance field");
    // The border size is 0 because a single tile has no neighbours to overlap with.
    if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        return failed("building regions");

    // Region outlines become convex polygons with a detail surface for heights.
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError,
                                      config.maxEdgeLen, *contours))
        return failed("tracing contours");
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return failed("building polygons");
    // Recast does not treat an empty result as a failure, so it is caught here, with the likely
    // causes in the message.
    if (polygons->npolys == 0)
        return Fail(
            fmt::format("nothing walkable in {} triangles (slopes, clearance or too small an area)",
                        triangleCount));
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Heights are sampled from the compact field, which therefore has to live until this step.
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return failed("building the detail surface");
    // Recast leaves the flags for its caller to fill. Detour's filter passes over polygons with
    // flags of 0, so without this loop queries would find nothing.
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = polygons->areas[i] == RC_NULL_AREA ? 0 : WalkablePolygonFlag;

    // The parameters point into `polygons` and `detail`, which must stay alive until
    // dtCreateNavMeshData has copied them.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes the agent's sizes in world units, so the settings go in as they are and not as
    // cells.
    params.walkableHeight = s.AgentHeight;
    params.walkableRadius = s.AgentRadius;
    params.walkableClimb = s.StepHeight;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    // Undoes the half cell by which the grid was started low. Polygon vertices are stored as cell
    // counts from bmin and move along with it; detail vertices are world positions and have to be
    // lowered one by one.
    params.bmin[1] -= halfCell;
    params.bmax[1] -= halfCell;
    for (int i = 0; i < detail->nverts; ++i) detail->verts[3 * i + 1] -= halfCell;
    params.cs = config.cs;
    params.ch = config.ch;
    // With the tree, queryPolygons can skip groups of polygons far from the search box instead of
    // testing them singly.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return Fail(fmt::format("packing {} polygons and {} vertices into a tile failed",
                                polygons->npolys, polygons->nverts));

    std::string error;
    // Ownership of `data` passes on with this call even if it fails, so it is not freed here.
    std::shared_ptr<NavMesh> mesh = NavMesh::Impl::FromOwnedTile(data, dataSize, error);
    return mesh ? mesh : Fail(error);
}

}  // namespace Engine
