#pragma once
// A path through the world along cubic Bezier segments, for vehicles and
// balloons that travel by distance.
//
// Points are in the object's local space (metres) and follow BezierCurve's
// order: anchor, handle out, handle in, anchor, ... The object's transform
// places the path in the world, and lengths and distances are world metres. The
// arc-length table (see BezierCurve.h) is rebuilt when the points, the normals
// or the object's placement change.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/path/BezierCurve.h"
#include "engine/path/EndRule.h"

namespace Engine {

template <class T>
class ComponentType;

class BezierPath : public Component {
public:
    // Local space, metres.
    std::vector<Vec3> Points;
    // Local up direction at each anchor (one per anchor); empty for world up.
    std::vector<Vec3> Normals;

    static void Describe(ComponentType<BezierPath>& type);

    // World metres.
    float Length() const;
    Vec3 PointAtDistance(float distance, EndRule rule = EndRule::Stop) const;
    // Forward along the path's tangent (the direction of increasing distance),
    // up leaning to the normals or world up.
    Quat RotationAtDistance(float distance, EndRule rule = EndRule::Stop) const;
    // Distance along the path of the point on it nearest to a world point.
    float ClosestDistance(Vec3 worldPoint) const;

private:
    const BezierCurve& WorldCurve() const;

    mutable BezierCurve m_WorldCurve;
};

}  // namespace Engine
