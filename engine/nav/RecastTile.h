#pragma once
// One Recast run over a box of cells, packed into Detour tile data: what a
// build of the whole level as one tile and a build a tile at a time share.
// Included by the navigation sources only.

#include <DetourAlloc.h>
#include <Recast.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"

namespace Engine {

// Recast's own tuning, in cells: polygon size and how closely contours and the
// detail surface follow the voxels.
inline constexpr float MaxSimplificationError = 1.3f;
inline constexpr int MaxVerticesPerPolygon = 6;
inline constexpr float DetailSampleDistanceCells = 6.0f;
inline constexpr float DetailSampleMaxErrorCells = 1.0f;
// Lengths in whole cells; the tolerance keeps 0.4 m of 0.1 m cells at 4, not 3.
inline constexpr float CellRounding = 1e-3f;

// Empty when the settings are in range and the geometry well formed; else what is wrong.
std::string CheckSettings(const NavBuildSettings& settings);
std::string CheckGeometry(const NavGeometry& geometry);

// The cell sizes and agent limits of `settings`, in cells, with the builder's own tuning.
rcConfig RecastConfig(const NavBuildSettings& settings);
// Puts config's box around `low`..`high` and sizes its grid (at least one cell each way).
// Recast puts a surface at the top of the cell that holds it; the box starts
// half a cell low, and the tile is lowered by as much (BuildRecastTile), which
// puts surfaces a whole number of cells above the lowest point exactly on the
// mesh and the others within half a cell of it.
void PlaceGrid(rcConfig& config, const float* low, const float* high);

// A build's triangles as Recast takes them, each one's walkability marked once.
struct RecastTriangles {
    const float* Vertices = nullptr;
    int VertexCount = 0;
    std::vector<int> Indices;  // three a triangle
    std::vector<unsigned char> Areas;
    int Count() const { return static_cast<int>(Areas.size()); }
};
RecastTriangles MarkTriangles(const NavGeometry& geometry, float maxSlope);

struct DetourFree {
    void operator()(unsigned char* data) const { dtFree(data); }
};
struct TileBytes {
    std::unique_ptr<unsigned char, DetourFree> Data;
    int Size = 0;
};

// Builds the tile at (tileX, tileY) of config's box, whose borderSize cells on
// each side only give context, from the triangles of `chosen` (indices of
// triangles; all of them when empty). On success `out` holds the tile, or
// nothing when nothing there is walkable; otherwise returns what failed.
std::string BuildRecastTile(const rcConfig& config, const NavBuildSettings& settings,
                            const RecastTriangles& triangles, const std::vector<int>& chosen,
                            int tileX, int tileY, TileBytes& out);

}  // namespace Engine
