/*
 * Answers path queries in world metres by transforming the local points and normals and handing
 * them to a BezierCurve. The queries share WorldCurve(), which keeps the last curve and builds a
 * new one only when the transformed input differs.
 */
#include "engine/path/BezierPath.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace Engine {

void BezierPath::Describe(ComponentType<BezierPath>& type) {
    type.Field("Points", &BezierPath::Points).Field("Normals", &BezierPath::Normals);
}

float BezierPath::Length() const {
    return WorldCurve().Length();
}

Vec3 BezierPath::PointAtDistance(float distance, EndRule rule) const {
    const BezierCurve& curve = WorldCurve();
    // The end rule works on the world length, so the curve receives a distance already within its
    // range.
    return curve.PointAtDistance(ResolveDistance(distance, curve.Length(), rule));
}

Quat BezierPath::RotationAtDistance(float distance, EndRule rule) const {
    const BezierCurve& curve = WorldCurve();
    const float d = ResolveDistance(distance, curve.Length(), rule);
    return LookRotation(curve.TangentAtDistance(d), curve.UpAtDistance(d));
}

float BezierPath::ClosestDistance(Vec3 worldPoint) const {
    return WorldCurve().ClosestDistance(worldPoint);
}

const BezierCurve& BezierPath::WorldCurve() const {
    const Transform& transform = GetTransform();
    std::vector<Vec3> points;
    points.reserve(Points.size());
    for (Vec3 p : Points) points.push_back(transform.TransformPoint(p));
    std::vector<Vec3> ups;
    ups.reserve(Normals.size());
    for (Vec3 n : Normals) ups.push_back(transform.TransformDirection(n));
    // Comparing the transformed values catches edits to the public vectors as well as moves of the
    // object, with no change notice needed. The price is transforming each point and normal on
    // every query.
    if (points != m_WorldCurve.Points() || ups != m_WorldCurve.Ups())
        m_WorldCurve = BezierCurve(std::move(points), std::move(ups));
    return m_WorldCurve;
}

}  // namespace Engine
