/*
 * Adds up the straight distances between neighbouring points; no points or a single one give 0.
 */
#include "engine/nav/NavPath.h"

namespace Engine {

float PolylineLength(const std::vector<Vec3>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    return length;
}

}  // namespace Engine
