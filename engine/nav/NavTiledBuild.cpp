/*
 * Cuts a level into square tiles and runs one Recast build per call, gathering the packed tiles
 * until they can be joined into one mesh. The constructor checks the input, marks the triangles
 * and fixes the level's grid; Step then works through the tiles, and TakeMesh hands the results
 * over once Done. They share State and m_Error: a set error makes Done true, which stops further
 * steps and leaves TakeMesh with nullptr.
 */
#include "engine/nav/NavTiledBuild.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshImpl.h"
#include "engine/nav/RecastTile.h"

namespace Engine {

namespace {

// Cells of context round a tile: what eroding by the agent radius and tracing
// the regions' outlines read beyond its edge.
constexpr int BorderCells(const rcConfig& config) {
    return config.walkableRadius + 3;
}

// Smallest number of bits that can tell `count` values apart: 1 gives 0, 5 gives 3 and 8 gives 3.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

}  // namespace

struct NavTiledBuild::State {
    NavBuildSettings Settings;
    NavGeometry Geometry;
    // Its Vertices points into Geometry's array, so Geometry must stay unchanged once the
    // triangles are marked.
    RecastTriangles Triangles;
    rcConfig Config{};  // of the whole level's grid
    float Low[3]{}, High[3]{};
    int Columns = 0, Rows = 0;
    int Next = 0;  // the next tile, row by row
    std::vector<TileBytes> Tiles;
};

NavTiledBuild::NavTiledBuild(NavBuildSettings settings, NavGeometry geometry)
    : m_State(std::make_unique<State>()) {
    State& s = *m_State;
    s.Settings = settings;
    s.Geometry = std::move(geometry);
    m_Error = CheckSettings(s.Settings);
    if (m_Error.empty()) m_Error = CheckGeometry(s.Geometry);
    if (!m_Error.empty()) return;
    s.Config = RecastConfig(s.Settings);
    s.Triangles = MarkTriangles(s.Geometry, s.Config.walkableSlopeAngle);
    rcCalcBounds(s.Triangles.Vertices, s.Triangles.VertexCount, s.Low, s.High);
    PlaceGrid(s.Config, s.Low, s.High);
    // Rounded up: 100 cells need (100 + 47) / 48 = 3 tiles, the last reaching past the level's
    // edge.
    s.Columns = (s.Config.width + TileCells - 1) / TileCells;
    s.Rows = (s.Config.height + TileCells - 1) / TileCells;
    // Widened before multiplying, as 50000 x 50000 cells would overflow an int.
    const long long cells = static_cast<long long>(s.Config.width) * s.Config.height;
    if (cells > NavMeshBuilder::MaxCells)
        m_Error = fmt::format("{} x {} cells is more than one build allows; raise CellSize",
                              s.Config.width, s.Config.height);
}

NavTiledBuild::~NavTiledBuild() = default;

int NavTiledBuild::TileCount() const {
    return m_State->Columns * m_State->Rows;
}

bool NavTiledBuild::Done() const {
    return Failed() || m_State->Next >= TileCount();
}

void NavTiledBuild::Step() {
    if (Done()) return;
    State& s = *m_State;
    const int column = s.Next % s.Columns;
    const int row = s.Next / s.Columns;
    // Advanced before any return, so a tile without triangles still counts as done.
    ++s.Next;

    // The tile's square of the level's grid, grown by its border.
    rcConfig config = s.Config;
    const float side = TileCells * config.cs;
    config.borderSize = BorderCells(config);
    config.width = config.height = TileCells + 2 * config.borderSize;
    const float border = static_cast<float>(config.borderSize) * config.cs;
    // With 0.25 m cells and a radius of 2 cells the border is 5 cells, 1.25 m: column 1 starts 12
    // - 1.25 = 10.75 m from the level's edge and its grid is 58 cells wide. The vertical range
    // stays the level's, so heights are cut into the same steps in neighbouring tiles.
    config.bmin[0] = s.Config.bmin[0] + static_cast<float>(column) * side - border;
    config.bmin[2] = s.Config.bmin[2] + static_cast<float>(row) * side - border;
    config.bmax[0] = config.bmin[0] + side + 2 * border;
    config.bmax[2] = config.bmin[2] + side + 2 * border;

    // The triangles whose bounds meet it.
    std::vector<int> chosen;
    const float* v = s.Triangles.Vertices;
    for (int t = 0; t < s.Triangles.Count(); ++t) {
        float low[2] = {v[3 * s.Triangles.Indices[3 * t] + 0], v[3 * s.Triangles.Indices[3 * t] + 2]};
        float high[2] = {low[0], low[1]};
        for (int corner = 1; corner < 3; ++corner) {
            const float* p = v + 3 * s.Triangles.Indices[3 * t + corner];
            low[0] = std::min(low[0], p[0]);
            low[1] = std::min(low[1], p[2]);
            high[0] = std::max(high[0], p[0]);
            high[1] = std::max(high[1], p[2]);
        }
        if (high[0] >= config.bmin[0] && low[0] <= config.bmax[0] && high[1] >= config.bmin[2] &&
            low[1] <= config.bmax[2])
            chosen.push_back(t);
    }
    // BuildRecastTile takes an empty list to mean all triangles, so a tile with none has to stop
    // here.
    if (chosen.empty()) return;
    TileBytes tile;
    if (std::string problem =
            BuildRecastTile(config, s.Settings, s.Triangles, chosen, column, row, tile);
        !problem.empty()) {
        m_Error = fmt::format("tile {}, {}: {}", column, row, problem);
        return;
    }
    if (tile.Data) s.Tiles.push_back(std::move(tile));
}

std::shared_ptr<NavMesh> NavTiledBuild::TakeMesh() {
    if (!Done() || Failed()) return nullptr;
    State& s = *m_State;
    if (s.Tiles.empty()) {
        m_Error = fmt::format(
            "nothing walkable in {} triangles (slopes, clearance or too small an area)",
            s.Triangles.Count());
        return nullptr;
    }
    dtNavMeshParams params{};
    rcVcopy(params.orig, s.Config.bmin);
    params.tileWidth = params.tileHeight = TileCells * s.Config.cs;
    params.maxTiles = TileCount();
    // Detour's 32-bit polygon references: the tile's bits, the polygon's, then a salt.
    const int tileBits = BitsFor(params.maxTiles);
    // Detour needs at least 10 bits of salt, which leaves 22 for tile and polygon: 100 tiles take
    // 7 bits, so each tile may hold 1 << 15 polygons.
    params.maxPolys = 1 << std::min(16, 22 - tileBits);
    std::vector<std::pair<unsigned char*, int>> tiles;
    // The unique_ptrs give up the tile memory here; from now on the raw pointers in `tiles` carry
    // it.
    for (TileBytes& tile : s.Tiles) tiles.emplace_back(tile.Data.release(), tile.Size);
    s.Tiles.clear();
    std::string error;
    std::shared_ptr<NavMesh> mesh = NavMesh::Impl::FromOwnedTiles(params, std::move(tiles), error);
    if (!mesh) m_Error = error;
    return mesh;
}

}  // namespace Engine
