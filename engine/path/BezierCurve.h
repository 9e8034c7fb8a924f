#pragma once
// A chain of cubic Bezier segments in one space, measured by arc length.
//
// Control points run anchor, handle out, handle in, anchor, handle out, ...:
// 3n + 1 points make n segments; points after the last whole segment are ignored.
// A curve without a segment sits at its first point (the origin when empty).
//
// Arc length comes from a table: each segment is sampled at SamplesPerSegment
// even steps of its parameter, and distances are measured along the polyline
// through the samples. A distance maps to a curve parameter by interpolating
// between the two samples around it, so points are always on the curve and sit
// at their distance up to the polyline's shortfall, which shrinks with the
// square of the angle the curve turns between samples (below 0.01 % of the
// length for a segment that turns a quarter circle).

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class BezierCurve {
public:
    static constexpr int SamplesPerSegment = 64;

    BezierCurve() = default;
    // `ups`: an up direction at each anchor, blended along each segment; any
    // other count means world up throughout.
    explicit BezierCurve(std::vector<Vec3> points, std::vector<Vec3> ups = {});

    const std::vector<Vec3>& Points() const { return m_Points; }
    const std::vector<Vec3>& Ups() const { return m_Ups; }
    int SegmentCount() const { return m_Segments; }
    float Length() const { return m_Samples.empty() ? 0 : m_Samples.back().Distance; }

    // Distances are clamped to [0, Length()].
    Vec3 PointAtDistance(float distance) const;
    // Unit direction of travel; +Z on a curve without a segment.
    Vec3 TangentAtDistance(float distance) const;
    // Unit up direction: the blended anchor ups, or world up.
    Vec3 UpAtDistance(float distance) const;
    // Distance along the curve of the point on it nearest to `point`.
    float ClosestDistance(Vec3 point) const;

private:
    struct Sample {
        float Parameter;  // segment index + parameter within the segment
        float Distance;
        Vec3 Point;
    };

    float ParameterAtDistance(float distance) const;
    Vec3 PointAt(float parameter) const;
    Vec3 TangentAt(float parameter) const;
    // The segment a parameter falls in, and the parameter within it.
    int SegmentOf(float parameter, float& local) const;

    std::vector<Vec3> m_Points;
    std::vector<Vec3> m_Ups;
    int m_Segments = 0;
    std::vector<Sample> m_Samples;
};

}  // namespace Engine
