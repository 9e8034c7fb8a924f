/*
 * Checks the raw bytes of a Detour tile before a mesh is made of them, and describes the first
 * fault found, or returns nullopt. The order of the checks matters, because each reads the tile
 * through numbers that an earlier one has bounded: first the size, then magic and version, the
 * length the header's counts call for, the header's values, the vertices, the polygons, their
 * detail meshes and the bounding volume tree. The parts are found through a TileLayout of byte
 * offsets worked out from the header, and items are copied out one at a time.
 */
#include "engine/nav/NavTileCheck.h"

#include <DetourNavMesh.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <fmt/format.h>

namespace Engine {
namespace {

// Needs at least sizeof(dtMeshHeader) bytes; the size is not checked here. The copy avoids reading
// the header in place from bytes that may not be aligned for it.
dtMeshHeader HeaderOf(std::span<const unsigned char> tile) {
    dtMeshHeader header{};
    std::memcpy(&header, tile.data(), sizeof header);
    return header;
}

// Adds up the sizes of the parts in the order Detour stores them, so each offset is the end of the
// part before. Nothing is compared with the real size of the tile here; End is there for the
// caller to do that.
TileLayout LayoutOf(const dtMeshHeader& header) {
    // Sizes are rounded up to a multiple of 4, as Detour does: 10 bytes become (10 + 3) & ~3 = 12.
    // A negative count becomes a huge size instead of wrapping round. With a 64-bit size_t, one
    // such part puts End beyond any accepted tile, and even all eight counted parts together reach
    // only half the range, so the sum does not wrap back to a small number.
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
    // Neither the offset nor i is checked, so i must be below the count the layout was made from.
    // For a point of three floats, i = 2 reads the 12 bytes that start 24 past the offset.
    std::memcpy(&item, tile.data() + offset + sizeof(T) * static_cast<std::size_t>(i), sizeof item);
    return item;
}

// Farther than any level reaches (m). Detour's distances square coordinates, and
// beyond this they would overflow, which leaves its nearest-point search with no
// edge at all.
constexpr float MaxCoordinate = 1e5f;
// How far a point may lie outside the tile's bounds (m): they are the mesh's own.
constexpr float BoundsTolerance = 0.5f;

bool Finite(const float* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i])) return false;
    return true;
}

// The first of `count` points at `offset` that lies outside the tile's bounds
// (or is no number at all), or -1.
int FirstPointOutside(std::span<const unsigned char> tile, std::size_t offset, int count,
                      const dtMeshHeader& header) {
    for (int i = 0; i < count; ++i) {
        struct Point {
            float Coordinates[3];
        };
        const Point point = Item<Point>(tile, offset, i);
        for (int axis = 0; axis < 3; ++axis) {
            const float c = point.Coordinates[axis];
            // Written as a negated "inside" test because comparisons with NaN are false, which
            // makes a NaN count as outside. With bmax at 10, a coordinate of 10.5 passes and 10.6
            // does not.
            if (!(c >= header.bmin[axis] - BoundsTolerance &&
                  c <= header.bmax[axis] + BoundsTolerance))
                return i;
        }
    }
    return -1;
}

std::optional<std::string> FindHeaderFault(const dtMeshHeader& header) {
    if (header.x != 0 || header.y != 0 || header.layer != 0)
        return fmt::format("the tile sits at ({}, {}, {}), not at the grid's origin", header.x,
                           header.y, header.layer);
    // offMeshBase is the index of the first off-mesh polygon, so without any it equals the polygon
    // count.
    if (header.offMeshConCount != 0 || header.offMeshBase != header.polyCount)
        return std::string("the tile has off-mesh connections");
    // FindDetailFault reads detail mesh p for every polygon p, which stays within its part only
    // when the two counts agree.
    if (header.detailMeshCount != header.polyCount)
        return fmt::format("{} detail meshes for {} polygons", header.detailMeshCount,
                           header.polyCount);
    const float numbers[] = {header.walkableHeight, header.walkableRadius, header.walkableClimb,
                             header.bmin[0],        header.bmin[1],        header.bmin[2],
                             header.bmax[0],        header.bmax[1],        header.bmax[2],
                             header.bvQuantFactor};
    // Has to come before the comparisons below: a NaN bound is neither greater than the other nor
    // beyond the limit, and would pass them both.
    if (!Finite(numbers, static_cast<int>(std::size(numbers))))
        return std::string("a number of the tile's header is not finite");
    for (int axis = 0; axis < 3; ++axis) {
        // Equal bounds are allowed, so a completely flat mesh passes.
        if (header.bmin[axis] > header.bmax[axis])
            return std::string("the tile's bounds are inside out");
        if (std::abs(header.bmin[axis]) > MaxCoordinate ||
            std::abs(header.bmax[axis]) > MaxCoordinate)
            return fmt::format("the tile's bounds reach beyond {} m", MaxCoordinate);
    }
    // The scale matters only with a bounding volume tree; a tile without nodes may hold any finite
    // value here.
    if (header.bvNodeCount > 0 && !(header.bvQuantFactor > 0))
        return std::string("the bounding volumes' scale is not positive");
    return std::nullopt;
}

// Twice the signed area of the triangle a, b, c seen from above; positive when
// they turn the way Detour's polygons do.
float TurnOf(const float* a, const float* b, const float* c) {
    // Height is ignored. For a (0, 0), b (0, 1), c (1, 1) in x and z this gives 1 * 1 - 0 * 1 = 1,
    // twice the area of 0.5; swapping b and c gives -1.
    return (c[0] - a[0]) * (b[2] - a[2]) - (b[0] - a[0]) * (c[2] - a[2]);
}

// A polygon Detour can walk: convex, wound its way, of some area. Its ray and
// corridor walks step from polygon to polygon and would never end in one that
// folds back over another.
bool IsConvex(std::span<const unsigned char> tile, const TileLayout& layout, const dtPoly& poly) {
    struct Point {
        float Coordinates[3];
    };
    float area = 0;
    for (int v = 0; v < poly.vertCount; ++v) {
        const Point a = Item<Point>(tile, layout.Verts, poly.verts[v]);
        const Point b = Item<Point>(tile, layout.Verts, poly.verts[(v + 1) % poly.vertCount]);
        const Point c = Item<Point>(tile, layout.Verts, poly.verts[(v + 2) % poly.vertCount]);
        // The corner at b, with the indices wrapping round the polygon. A turn of 0, three points
        // in a line, is accepted.
        const float turn = TurnOf(a.Coordinates, b.Coordinates, c.Coordinates);
        if (turn < 0) return false;
        area += turn;
    }
    // The sum is not the polygon's area but tells whether any corner turns at all: a unit square
    // adds up to 4, while a polygon squashed into a line adds up to 0 and is refused.
    return area > 0;
}

// Whether polygon `other` names `p` as the neighbour across the edge from
// vertex b to vertex a, as a shared edge is seen from its other side.
bool SharesEdgeBack(const dtPoly& other, int p, unsigned short a, unsigned short b) {
    for (int w = 0; w < other.vertCount; ++w) {
        // Neighbours are stored as index + 1, which leaves 0 free for an edge without one.
        if (other.neis[w] != p + 1) continue;
        // Both polygons wind the same way, so they run along a shared edge in opposite directions:
        // if p goes from vertex 4 to 7, `other` must go from 7 to 4. On a mismatch the search goes
        // on, since `other` may name p on another edge as well.
        if (other.verts[w] == b && other.verts[(w + 1) % other.vertCount] == a) return true;
    }
    return false;
}

// Works in two passes. The first bounds the vertex counts and indices of all polygons; the second
// follows them into vertices and neighbours, and a neighbour may come later in the tile than the
// polygon that names it.
std::optional<std::string> FindPolygonFault(std::span<const unsigned char> tile,
                                            const dtMeshHeader& header, const TileLayout& layout) {
    int internalEdges = 0;
    for (int p = 0; p < header.polyCount; ++p) {
        const auto poly = Item<dtPoly>(tile, layout.Polys, p);
        if (poly.getType() != DT_POLYTYPE_GROUND)
            return fmt::format("polygon {} is not a ground polygon", p);
        // Comes before the loop because verts and neis have room for DT_VERTS_PER_POLYGON entries
        // only.
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON)
            return fmt::format("polygon {} has {} vertices", p, poly.vertCount);
        for (int v = 0; v < poly.vertCount; ++v) {
            if (poly.verts[v] >= header.vertCount)
                return fmt::format("polygon {} names vertex {} of {}", p, poly.verts[v],
                                   header.vertCount);
            const unsigned short neighbour = poly.neis[v];
            // An edge with 0 is an outer wall, and DT_EXT_LINK marks one that leads to another
            // tile; neither names a polygon of this tile.
            if (neighbour == 0 || (neighbour & DT_EXT_LINK)) continue;
            // A stored 5 means polygon 4, so it needs at least 5 polygons.
            if (neighbour - 1 >= header.polyCount)
                return fmt::format("polygon {} names neighbour {} of {}", p, neighbour - 1,
                                   header.polyCount);
            // Counted from each side, so one edge between two polygons adds 2, one for the link
            // each of them gets.
            ++internalEdges;
        }
    }
    for (int p = 0; p < header.polyCount; ++p) {
        const auto poly = Item<dtPoly>(tile, layout.Polys, p);
        if (!IsConvex(tile, layout, poly)) return fmt::format("polygon {} is not convex", p);
        for (int v = 0; v < poly.vertCount; ++v) {
            const unsigned short neighbour = poly.neis[v];
            if (neighbour == 0 || (neighbour & DT_EXT_LINK)) continue;
            const auto other = Item<dtPoly>(tile, layout.Polys, neighbour - 1);
            if (!SharesEdgeBack(other, p, poly.verts[v], poly.verts[(v + 1) % poly.vertCount]))
                return fmt::format("polygon {} and its neighbour {} do not share their edge", p,
                                   neighbour - 1);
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
        // There is one detail mesh per polygon, as FindHeaderFault has made sure.
        const auto detail = Item<dtPolyDetail>(tile, layout.DetailMeshes, p);
        // Added as size_t, since in 32 bits a base of 4294967295 plus a count of 1 would wrap to 0
        // and pass. The header's counts are not negative here, because LayoutOf would have made
        // the tile look cut short.
        if (std::size_t{detail.vertBase} + detail.vertCount >
                static_cast<std::size_t>(header.detailVertCount) ||
            std::size_t{detail.triBase} + detail.triCount >
                static_cast<std::size_t>(header.detailTriCount))
            return fmt::format("the detail mesh of polygon {} reaches past the detail arrays", p);
        // Detour's nearest point on a polygon takes one of these edges.
        bool boundary = false;
        for (int t = 0; t < detail.triCount; ++t) {
            struct Triangle {
                unsigned char Corners[4];  // three vertices and the edge flags
            };
            const auto triangle =
                Item<Triangle>(tile, layout.DetailTris, static_cast<int>(detail.triBase) + t);
            for (int c = 0; c < 3; ++c) {
                // Corners count the polygon's own vertices first and then the extra detail
                // vertices. With 4 and 2 of them, 0 to 3 are the polygon's, 4 and 5 the detail
                // mesh's, and 6 is a fault.
                if (triangle.Corners[c] >= poly.vertCount + detail.vertCount)
                    return fmt::format("a detail triangle of polygon {} names vertex {} of {}", p,
                                       triangle.Corners[c], poly.vertCount + detail.vertCount);
                // The fourth byte holds the flags of all three edges, and c picks the edge. One
                // boundary edge in any triangle is enough.
                boundary = boundary || (dtGetDetailTriEdgeFlags(triangle.Corners[3], c) &
                                        DT_DETAIL_EDGE_BOUNDARY);
            }
        }
        // Also catches a detail mesh without triangles, for which the loop never runs.
        if (!boundary) return fmt::format("the detail mesh of polygon {} has no outer edge", p);
    }
    return std::nullopt;
}

// A node with an index of 0 or more is a leaf naming a polygon; a negative one tells how far to
// jump when the node's box is missed. With 7 nodes, node 3 may hold -4, as 3 + 4 = 7 is just the
// end of the tree, but not -5. The smallest int is refused on its own because it cannot be negated
// as an int. A tile without nodes passes.
std::optional<std::string> FindBoundingVolumeFault(std::span<const unsigned char> tile,
                                                   const dtMeshHeader& header,
                                                   const TileLayout& layout) {
    for (int n = 0; n < header.bvNodeCount; ++n) {
        const auto node = Item<dtBVNode>(tile, layout.BvTree, n);
        if (node.i >= header.polyCount)
            return fmt::format("bounding volume {} names polygon {} of {}", n, node.i,
                               header.polyCount);
        // A negative index skips that many nodes past this one's subtree.
        if (node.i < 0 && (node.i == std::numeric_limits<int>::min() ||
                           static_cast<int64_t>(n) - node.i > header.bvNodeCount))
            return fmt::format("bounding volume {} skips past the last one", n);
    }
    return std::nullopt;
}

}  // namespace

// Checks nothing itself: the offsets can be relied on only for a tile in which FindTileFault found
// no fault.
TileLayout TileLayoutOf(std::span<const unsigned char> tile) {
    return LayoutOf(HeaderOf(tile));
}

std::optional<std::string> FindTileFault(std::span<const unsigned char> tile) {
    // The header must fit before it is copied out, and the upper limit is there because Detour
    // takes a tile's size as an int.
    if (tile.size() < sizeof(dtMeshHeader) ||
        tile.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return "the tile is " + std::to_string(tile.size()) + " bytes, not a Detour tile";
    const dtMeshHeader header = HeaderOf(tile);
    // The magic number is stored as an integer, so a tile written in the other byte order reads as
    // a different number and is turned away here.
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION)
        return std::string("not a tile of this Detour version and byte order");
    const TileLayout layout = LayoutOf(header);
    // From here on, offsets and counts taken from the header stay within the tile. Extra bytes
    // after End are accepted.
    if (layout.End > tile.size())
        return "the tile is cut short: its header needs " + std::to_string(layout.End) +
               " bytes, it has " + std::to_string(tile.size());
    if (auto fault = FindHeaderFault(header)) return fault;
    // Follows the header check, which has made the bounds finite and limited. Vertices close to
    // such bounds can go into the products of TurnOf without overflowing.
    if (const int vertex = FirstPointOutside(tile, layout.Verts, header.vertCount, header);
        vertex >= 0)
        return fmt::format("vertex {} lies outside the tile's bounds", vertex);
    if (const int vertex =
            FirstPointOutside(tile, layout.DetailVerts, header.detailVertCount, header);
        vertex >= 0)
        return fmt::format("detail vertex {} lies outside the tile's bounds", vertex);
    // Comes before the detail check, which relies on each polygon's vertex count.
    if (auto fault = FindPolygonFault(tile, header, layout)) return fault;
    if (auto fault = FindDetailFault(tile, header, layout)) return fault;
    return FindBoundingVolumeFault(tile, header, layout);
}

}  // namespace Engine
