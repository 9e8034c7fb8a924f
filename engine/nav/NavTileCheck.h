#pragma once
// Checks a Detour tile read from a bake before Detour sees it: Detour trusts
// every count, index and number in a tile, so one bad index inside reads or
// writes out of bounds. Included by the navigation sources only.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace Engine {

// Where a tile's parts start, in bytes, as Detour lays them out from the counts
// in its header, each on 4 bytes; End is where the tile's data ends.
struct TileLayout {
    std::size_t Verts = 0, Polys = 0, Links = 0, DetailMeshes = 0, DetailVerts = 0, DetailTris = 0,
                BvTree = 0, End = 0;
};

// The layout of a tile that holds at least a header; a negative count makes
// End larger than any tile.
TileLayout TileLayoutOf(std::span<const unsigned char> tile);

// What is wrong with the tile, or none for a whole tile of the kind our builder
// makes: one ground tile at the origin of the grid, no off-mesh connections,
// every index in range, every point within the tile's bounds (which are finite
// and of a level's size) and every polygon's detail mesh with an outer edge.
std::optional<std::string> FindTileFault(std::span<const unsigned char> tile);

}  // namespace Engine
