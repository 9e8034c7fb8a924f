#pragma once
// World-space triangles a navigation mesh is built from. Three indices make a
// triangle; a face is walkable when it winds clockwise seen from above (its
// front faces up, as in the rest of the engine) and is no steeper than the
// build's MaxSlope. Every face blocks the space it occupies.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct NavGeometry {
    std::vector<Vec3> Vertices;
    std::vector<uint32_t> Indices;
};

}  // namespace Engine
