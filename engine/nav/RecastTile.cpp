/*
 * Turns triangles into one packed Detour tile by running the Recast pipeline from voxels to
 * polygons. Callers first pass CheckSettings and CheckGeometry, whose guarantees the later
 * functions rely on, then make a config with RecastConfig, mark the triangles and place the grid
 * with PlaceGrid. BuildRecastTile does the rest, each stage consuming the result of the one before
 * and the first failure ending the run with its name and Recast's own messages. Problems travel as
 * strings, an empty one meaning success.
 */
#include "engine/nav/RecastTile.h"

#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshImpl.h"

namespace Engine {

namespace {

// Recast objects have to be released by the function matching their type; the overloads let a
// single deleter serve them all and free them on every early return.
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
    // Recast reports through this hook; warnings and progress are dropped, and several errors are
    // joined with "; ".
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category != RC_LOG_ERROR) return;
        if (!Errors.empty()) Errors += "; ";
        Errors.append(message, static_cast<std::size_t>(length));
    }
};

// Rounds up, for sizes the agent must fit into: 0.6 m of 0.25 m cells is 2.4 and gives 3. A length
// of 0 still gives 0.
int CellsAtLeast(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell - CellRounding));
}
// Rounds down, for limits that must not be exceeded: 0.4 m of 0.15 m cells is 2.67 and gives 2.
int CellsAtMost(float length, float cell) {
    return static_cast<int>(std::floor(length / cell + CellRounding));
}

}  // namespace

// Reports the first problem in the order listed. A NaN fails every comparison, so it is reported
// as out of range too.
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

// Passing means there is at least one triangle and, since its indices are in range, at least one
// vertex, which MarkTriangles needs to take the address of the first. The vertex count is limited
// because Recast takes it as an int.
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

// Leaves the bounds, grid size and border at zero: PlaceGrid fills the first two, and a tiled
// build sets its own border.
rcConfig RecastConfig(const NavBuildSettings& s) {
    rcConfig config{};
    config.cs = s.CellSize;
    config.ch = s.CellHeight;
    config.walkableSlopeAngle = s.MaxSlope;
    config.walkableHeight = CellsAtLeast(s.AgentHeight, s.CellHeight);
    config.walkableClimb = CellsAtMost(s.StepHeight, s.CellHeight);
    config.walkableRadius = CellsAtLeast(s.AgentRadius, s.CellSize);
    config.maxEdgeLen = CellsAtMost(NavMeshBuilder::MaxEdgeLength, s.CellSize);
    config.maxSimplificationError = MaxSimplificationError;
    // An area divided by the area of a cell gives a count of cells: 1 square metre of 0.25 m cells
    // is 16.
    config.minRegionArea = CellsAtLeast(NavMeshBuilder::MinRegionArea, s.CellSize * s.CellSize);
    config.mergeRegionArea =
        CellsAtLeast(NavMeshBuilder::MergeRegionArea, s.CellSize * s.CellSize);
    config.maxVertsPerPoly = MaxVerticesPerPolygon;
    config.detailSampleDist = DetailSampleDistanceCells * s.CellSize;
    config.detailSampleMaxError = DetailSampleMaxErrorCells * s.CellHeight;
    return config;
}

void PlaceGrid(rcConfig& config, const float* low, const float* high) {
    rcVcopy(config.bmin, low);
    rcVcopy(config.bmax, high);
    // With 0.2 m cells and a lowest point at 0, the box starts at -0.1 and the first cell ends at
    // 0.1; lowering the tile by 0.1 later brings that top back to 0.
    config.bmin[1] -= 0.5f * config.ch;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Geometry flat against a vertical plane still needs one row of cells.
    config.width = std::max(config.width, 1);
    config.height = std::max(config.height, 1);
}

// The result borrows the vertex array, read as packed floats, so `geometry` must outlive it;
// indices are copied.
RecastTriangles MarkTriangles(const NavGeometry& geometry, float maxSlope) {
    RecastTriangles triangles;
    triangles.Vertices = &geometry.Vertices[0].x;
    triangles.VertexCount = static_cast<int>(geometry.Vertices.size());
    triangles.Indices.assign(geometry.Indices.begin(), geometry.Indices.end());
    // Recast only marks the triangles that are flat enough, so the steep ones keep this null area.
    triangles.Areas.assign(triangles.Indices.size() / 3, RC_NULL_AREA);
    rcContext context(false);
    rcMarkWalkableTriangles(&context, maxSlope, triangles.Vertices, triangles.VertexCount,
                            triangles.Indices.data(), triangles.Count(), triangles.Areas.data());
    return triangles;
}

// `out` is cleared only once polygons exist or are known to be none; a failure before that leaves
// it as it came.
std::string BuildRecastTile(const rcConfig& given, const NavBuildSettings& s,
                            const RecastTriangles& triangles, const std::vector<int>& chosen,
                            int tileX, int tileY, TileBytes& out) {
    rcConfig config = given;
    BuildContext context;
    const auto failed = [&](const char* step) {
        return context.Errors.empty() ? fmt::format("{} failed", step)
                                      : fmt::format("{} failed: {}", step, context.Errors);
    };

    // Voxelise the triangles, then keep the spans agents can stand on.
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch))
        return failed("allocating the height field");
    const int* indices = triangles.Indices.data();
    const unsigned char* areas = triangles.Areas.data();
    int count = triangles.Count();
    std::vector<int> someIndices;
    std::vector<unsigned char> someAreas;
    // Copies the chosen triangles into compact arrays, keeping each area beside its three indices,
    // as Recast reads the two in step.
    if (!chosen.empty()) {
        for (int t : chosen) {
            const auto first = triangles.Indices.begin() + 3 * static_cast<std::ptrdiff_t>(t);
            someIndices.insert(someIndices.end(), first, first + 3);
            someAreas.push_back(triangles.Areas[static_cast<std::size_t>(t)]);
        }
        indices = someIndices.data();
        areas = someAreas.data();
        count = static_cast<int>(someAreas.size());
    }
    // Unwalkable triangles go in as well: they still block the space above the ground and end it
    // at walls.
    if (!rcRasterizeTriangles(&context, triangles.Vertices, triangles.VertexCount, indices, areas,
                              count, *solid, config.walkableClimb))
        return failed("rasterising");
    // This filter can make spans walkable again, such as kerbs within climbing height, so it runs
    // before the two that take walkability away; run last, it could undo their work.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    // Shrink by the agent radius and split the ground into simple regions.
    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight,
                                               config.walkableClimb, *solid, *compact))
        return failed("compacting the height field");
    // The compact field holds its own copy of what is needed, so the voxels can go early.
    solid.reset();
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact))
        return failed("eroding by the agent radius");
    // Has to follow the erosion, so that distances are measured on the shrunk ground, and precede
    // the regions, which grow from them.
    if (!rcBuildDistanceField(&context, *compact)) return failed("building the distance field");
    if (!rcBuildRegions(&context, *compact, config.borderSize, config.minRegionArea,
                        config.mergeRegionArea))
        return failed("building regions");

    // Region outlines become convex polygons with a detail surface for heights.
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError,
                                      config.maxEdgeLen, *contours))
        return failed("tracing contours");
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return failed("building polygons");
    out = {};
    // Success with no data, which callers must check for: there is nothing to pack into a tile.
    if (polygons->npolys == 0) return {};
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return failed("building the detail surface");
    // Detour's default filter rejects a polygon without flags, so walkable ones need one set to be
    // found by queries.
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = polygons->areas[i] == RC_NULL_AREA ? 0 : WalkablePolygonFlag;

    // These fields only point into `polygons` and `detail`, which must live until the data is
    // packed.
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
    // Detour takes the agent's sizes in metres, not in the cells that `config` holds.
    params.walkableHeight = s.AgentHeight;
    params.walkableRadius = s.AgentRadius;
    params.walkableClimb = s.StepHeight;
    params.tileX = tileX;
    params.tileY = tileY;
    // The bounds of the polygon mesh exclude the border, while config's include it; using config's
    // would shift the tile by the border's width.
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    // Lowered by the half cell the grid starts low (PlaceGrid).
    const float halfCell = 0.5f * config.ch;
    params.bmin[1] -= halfCell;
    params.bmax[1] -= halfCell;
    // Polygon vertices are cell counts from bmin and move with it, but detail vertices are world
    // positions and need lowering one by one.
    for (int i = 0; i < detail->nverts; ++i) detail->verts[3 * i + 1] -= halfCell;
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    // Detour copies everything into one block and writes its size. It refuses tiles whose vertices
    // do not fit 16-bit indices, hence the counts in the message.
    if (!dtCreateNavMeshData(&params, &data, &out.Size))
        return fmt::format("packing {} polygons and {} vertices into a tile failed",
                           polygons->npolys, polygons->nverts);
    // The block comes from Detour's allocator, so TileBytes frees it with dtFree.
    out.Data.reset(data);
    return {};
}

}  // namespace Engine
