/*
 * Evaluates a chain of cubic segments by distance travelled instead of by raw parameter. The
 * constructor walks the curve once to fill a table of parameter, running distance and point;
 * ParameterAtDistance searches that table, and the by-distance queries evaluate the curve at the
 * parameter it returns. A parameter is the segment index plus the position inside the segment, so
 * 1.25 lies a quarter into the second one. The private evaluators need at least one segment, which
 * is why those queries deal with an empty curve first.
 */
#include "engine/path/BezierCurve.h"

#include <algorithm>
#include <limits>

namespace Engine {

// Segments are counted from m_Points, as the argument has been moved from by then; this relies on
// m_Points being declared before m_Segments. 7 points give (7 - 1) / 3 = 2 segments and 2 * 64 + 1
// = 129 samples.
BezierCurve::BezierCurve(std::vector<Vec3> points, std::vector<Vec3> ups)
    : m_Points(std::move(points)),
      m_Ups(std::move(ups)),
      m_Segments(m_Points.size() >= 4 ? static_cast<int>((m_Points.size() - 1) / 3) : 0) {
    if (m_Segments == 0) return;
    const int count = m_Segments * SamplesPerSegment;
    m_Samples.reserve(count + 1);
    float distance = 0;
    for (int i = 0; i <= count; ++i) {
        const float parameter = static_cast<float>(i) / SamplesPerSegment;
        const Vec3 point = PointAt(parameter);
        if (i > 0) distance += glm::distance(m_Samples.back().Point, point);
        m_Samples.push_back({parameter, distance, point});
    }
}

Vec3 BezierCurve::PointAtDistance(float distance) const {
    if (m_Segments == 0) return m_Points.empty() ? Vec3(0) : m_Points.front();
    return PointAt(ParameterAtDistance(distance));
}

Vec3 BezierCurve::TangentAtDistance(float distance) const {
    if (m_Segments == 0) return Axis::Forward;
    return TangentAt(ParameterAtDistance(distance));
}

Vec3 BezierCurve::UpAtDistance(float distance) const {
    if (m_Segments == 0 || m_Ups.size() != static_cast<std::size_t>(m_Segments) + 1)
        return Axis::Up;
    float local = 0;
    const int segment = SegmentOf(ParameterAtDistance(distance), local);
    const Vec3 up = glm::mix(m_Ups[segment], m_Ups[segment + 1], local);
    // Opposite ups cancel halfway: (0, 1, 0) and (0, -1, 0) blend to zero, which has no direction,
    // so world up stands in.
    const Vec3 unit = SafeNormalize(up);
    return unit == Vec3(0) ? Axis::Up : unit;
}

// Projects the point onto each chord between neighbouring samples, held to the chord's ends, and
// interpolates the distance on the nearest one. On a tie the earlier chord wins; without samples
// the result is 0.
float BezierCurve::ClosestDistance(Vec3 point) const {
    float best = 0;
    float bestSquared = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < m_Samples.size(); ++i) {
        const Sample& a = m_Samples[i];
        const Sample& b = m_Samples[i + 1];
        const Vec3 chord = b.Point - a.Point;
        const float chordSquared = glm::dot(chord, chord);
        // Samples that coincide make a chord of zero length, which would divide by zero.
        const float along =
            chordSquared > 0
                ? glm::clamp(glm::dot(point - a.Point, chord) / chordSquared, 0.0f, 1.0f)
                : 0.0f;
        const Vec3 offset = a.Point + chord * along - point;
        const float squared = glm::dot(offset, offset);
        if (squared < bestSquared) {
            bestSquared = squared;
            best = a.Distance + (b.Distance - a.Distance) * along;
        }
    }
    return best;
}

float BezierCurve::ParameterAtDistance(float distance) const {
    const float d = glm::clamp(distance, 0.0f, Length());
    // The first sample beyond d; the one before it is at or below d.
    auto after = std::upper_bound(m_Samples.begin(), m_Samples.end(), d,
                                  [](float value, const Sample& s) { return value < s.Distance; });
    // At the full length no sample lies beyond d, so the last one answers.
    if (after == m_Samples.end()) return m_Samples.back().Parameter;
    const Sample& b = *after;
    // There is always a sample before this one, because the first has distance 0 and d is not
    // negative. Its distance is at most d and b's is greater, so the interpolation has a span even
    // where samples coincide.
    const Sample& a = *(after - 1);
    return glm::mix(a.Parameter, b.Parameter, InverseLerp(a.Distance, b.Distance, d));
}

int BezierCurve::SegmentOf(float parameter, float& local) const {
    // The end of the curve has the parameter m_Segments. With 2 segments, 2.0 is clamped to
    // segment 1 and local becomes 1, the last anchor, instead of indexing past the points.
    const int segment = std::clamp(static_cast<int>(parameter), 0, m_Segments - 1);
    local = glm::clamp(parameter - static_cast<float>(segment), 0.0f, 1.0f);
    return segment;
}

Vec3 BezierCurve::PointAt(float parameter) const {
    float t = 0;
    const Vec3* p = &m_Points[3 * SegmentOf(parameter, t)];
    const float u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

Vec3 BezierCurve::TangentAt(float parameter) const {
    float t = 0;
    const Vec3* p = &m_Points[3 * SegmentOf(parameter, t)];
    const float u = 1 - t;
    const Vec3 derivative =
        3 * u * u * (p[1] - p[0]) + 6 * u * t * (p[2] - p[1]) + 3 * t * t * (p[3] - p[2]);
    const Vec3 unit = SafeNormalize(derivative);
    if (unit != Vec3(0)) return unit;
    // A handle on its anchor stops the derivative there; the chord nearby still points along.
    constexpr float Step = 1e-3f;
    // Both ends of the chord stay within this segment, so a neighbour that meets the anchor at
    // another angle cannot skew the direction. At parameter 1 of two segments, t is 0 and the
    // chord runs from 1 to 1.001.
    const float segmentStart = parameter - t;
    const Vec3 chord = PointAt(std::min(parameter + Step, segmentStart + 1)) -
                       PointAt(std::max(parameter - Step, segmentStart));
    const Vec3 fallback = SafeNormalize(chord);
    return fallback == Vec3(0) ? Axis::Forward : fallback;
}

}  // namespace Engine
