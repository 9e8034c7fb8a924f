#include "engine/nav/NavTileCheck.h"

#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>
#include <limits>

#include <fmt/format.h>

namespace Engine {
namespace {

dtMeshHeader HeaderOf(std::span<const unsigned char> tile) {
    dtMeshHeader header{};
    std::memcpy(&header, tile.data(), sizeof header);
    return header;
}

TileLayout LayoutOf(const dtMeshHeader& header) {
    const auto part = [](std::size_t itemSize, int count) {
        return count < 0 ? std::numeric_limits<std::size_t>::max() / 16
                         : (itemSize * static_cast<std::size_t>(count) + 3) & ~std::size_t{3};
    };
    TileLayout layout;
    layout.Verts = part(sizeof(dtMeshHeader), 1);
    layout.Polys = layout.Verts + part(sizeof(float) * 3, header.vertCount);
    layout.Links = layout.Polys + part(sizeof(dtPoly), header.polyCount);
    layout.DetailMeshes = layout.Links + part(sizeof(dtLink), header.maxLinkCount);
    layout.DetailVerts = layout.DetailMeshes + part(sizeof(dtPolyDetail), header.detailMeshCount);
    layout.DetailTris = layout.DetailVerts + part(sizeof(float) * 3, header.detailVertCount);
    layout.BvTree = layout.DetailTris + part(4, header.detailTriCount);
    layout.End = layout.BvTree + part(sizeof(dtBVNode), header.bvNodeCount) +
                 part(sizeof(dtOffMeshConnection), header.offMeshConCount);
    return layout;
}

// Item i of a part; copied, since a tile read from a file need not be aligned.
template <class T>
T Item(std::span<const unsigned char> tile, std::size_t offset, int i) {
    T item;
    std::memcpy(&item, tile.data() + offset + sizeof(T) * static_cast<std::size_t>(i), sizeof item);
    return item;
}

bool Finite(const float* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i])) return false;
    return true;
}

// The first of `count` points at `offset` that is not finite, or -1.
int FirstNonFinitePoint(std::span<const unsigned char> tile, std::size_t offset, int count) {
    for (int i = 0; i < count; ++i) {
        struct Point {
            float Coordinates[3];
        };
        if (!Finite(Item<Point>(tile, offset, i).Coordinates, 3)) return i;
    }
    return -1;
}

std::optional<std::string> FindHeaderFault(const dtMeshHeader& header) {
    if (header.x != 0 || header.y != 0 || header.layer != 0)
        return fmt::format("the tile sits at ({}, {}, {}), not at the grid's origin", header.x,
                           header.y, header.layer);
    if (header.offMeshConCount != 0 || header.offMeshBase != header.polyCount)
        return std::string("the tile has off-mesh connections");
    if (header.detailMeshCount != header.polyCount)
        return fmt::format("{} detail meshes for {} polygons", header.detailMeshCount,
                           header.polyCount);
    const float numbers[] = {header.walkableHeight, header.walkableRadius, header.walkableClimb,
                             header.bmin[0],        header.bmin[1],        header.bmin[2],
                             header.bmax[0],        header.bmax[1],        header.bmax[2],
                             header.bvQuantFactor};
    if (!Finite(numbers, static_cast<int>(std::size(numbers))))
        return std::string("a number of the tile's header is not finite");
    for (int axis = 0; axis < 3; ++axis)
        if (header.bmin[axis] > header.bmax[axis])
            return std::string("the tile's bounds are inside out");
    if (header.bvNodeCount > 0 && !(header.bvQuantFactor > 0))
        return std::string("the bounding volumes' scale is not positive");
    return std::nullopt;
}

std::optional<std::string> FindPolygonFault(std::span<const unsigned char> tile,
                                            const dtMeshHeader& header, const TileLayout& layout) {
    int internalEdges = 0;
    for (int p = 0; p < header.polyCount; ++p) {
        const auto poly = Item<dtPoly>(tile, layout.Polys, p);
        if (poly.getType() != DT_POLYTYPE_GROUND)
            return fmt::format("polygon {} is not a ground polygon", p);
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON)
            return fmt::format("polygon {} has {} vertices", p, poly.vertCount);
        for (int v = 0; v < poly.vertCount; ++v) {
            if (poly.verts[v] >= header.vertCount)
                return fmt::format("polygon {} names vertex {} of {}", p, poly.verts[v],
                                   header.vertCount);
            const unsigned short neighbour = poly.neis[v];
            if (neighbour == 0 || (neighbour & DT_EXT_LINK)) continue;
            if (neighbour - 1 >= header.polyCount)
                return fmt::format("polygon {} names neighbour {} of {}", p, neighbour - 1,
                                   header.polyCount);
            ++internalEdges;
        }
    }
    // Detour gives each shared edge a link of the tile's own.
    if (internalEdges > header.maxLinkCount)
        return fmt::format("{} links for {} shared edges", header.maxLinkCount, internalEdges);
    return std::nullopt;
}

std::optional<std::string> FindDetailFault(std::span<const unsigned char> tile,
                                           const dtMeshHeader& header, const TileLayout& layout) {
    for (int p = 0; p < header.polyCount; ++p) {
        const auto poly = Item<dtPoly>(tile, layout.Polys, p);
        const auto detail = Item<dtPolyDetail>(tile, layout.DetailMeshes, p);
        if (std::size_t{detail.vertBase} + detail.vertCount >
                static_cast<std::size_t>(header.detailVertCount) ||
            std::size_t{detail.triBase} + detail.triCount >
                static_cast<std::size_t>(header.detailTriCount))
            return fmt::format("the detail mesh of polygon {} reaches past the detail arrays", p);
        for (int t = 0; t < detail.triCount; ++t) {
            struct Triangle {
                unsigned char Corners[4];  // three vertices and the edge flags
            };
            const auto triangle =
                Item<Triangle>(tile, layout.DetailTris, static_cast<int>(detail.triBase) + t);
            for (int c = 0; c < 3; ++c)
                if (triangle.Corners[c] >= poly.vertCount + detail.vertCount)
                    return fmt::format("a detail triangle of polygon {} names vertex {} of {}", p,
                                       triangle.Corners[c], poly.vertCount + detail.vertCount);
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindBoundingVolumeFault(std::span<const unsigned char> tile,
                                                   const dtMeshHeader& header,
                                                   const TileLayout& layout) {
    for (int n = 0; n < header.bvNodeCount; ++n) {
        const auto node = Item<dtBVNode>(tile, layout.BvTree, n);
        if (node.i >= header.polyCount)
            return fmt::format("bounding volume {} names polygon {} of {}", n, node.i,
                               header.polyCount);
    }
    return std::nullopt;
}

}  // namespace

TileLayout TileLayoutOf(std::span<const unsigned char> tile) {
    return LayoutOf(HeaderOf(tile));
}

std::optional<std::string> FindTileFault(std::span<const unsigned char> tile) {
    if (tile.size() < sizeof(dtMeshHeader) ||
        tile.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return "the tile is " + std::to_string(tile.size()) + " bytes, not a Detour tile";
    const dtMeshHeader header = HeaderOf(tile);
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION)
        return std::string("not a tile of this Detour version and byte order");
    const TileLayout layout = LayoutOf(header);
    if (layout.End > tile.size())
        return "the tile is cut short: its header needs " + std::to_string(layout.End) +
               " bytes, it has " + std::to_string(tile.size());
    if (auto fault = FindHeaderFault(header)) return fault;
    if (const int vertex = FirstNonFinitePoint(tile, layout.Verts, header.vertCount); vertex >= 0)
        return fmt::format("vertex {} is not finite", vertex);
    if (const int vertex = FirstNonFinitePoint(tile, layout.DetailVerts, header.detailVertCount);
        vertex >= 0)
        return fmt::format("detail vertex {} is not finite", vertex);
    if (auto fault = FindPolygonFault(tile, header, layout)) return fault;
    if (auto fault = FindDetailFault(tile, header, layout)) return fault;
    return FindBoundingVolumeFault(tile, header, layout);
}

}  // namespace Engine
