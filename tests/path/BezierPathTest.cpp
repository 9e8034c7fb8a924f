/*
 * Checks a path of joined cubic curves that is queried by distance in metres instead of by curve
 * parameter. The control points are local to the object and run anchor, handle, handle, anchor,
 * with neighbouring segments sharing an anchor, so n segments take 3n + 1 points. Lengths and
 * points are compared with a separately computed polyline, while rotations, end rules and the
 * closest-distance search are compared with values worked out by hand. The fixture writes the
 * points straight into the component, and each query has to reflect the current points and
 * transform.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/App.h"
#include "engine/path/BezierPath.h"

using namespace Engine;

namespace {

// Control points of a quarter circle of radius 1 around the origin, from +X to +Z.
constexpr float CircleHandle = 0.5522847f;
// The handles fix the end directions the rotation test relies on: +Z on leaving {1, 0, 0} and -X
// on reaching {0, 0, 1}.
const std::vector<Vec3> QuarterCircle{
    {1, 0, 0}, {1, 0, CircleHandle}, {CircleHandle, 0, 1}, {0, 0, 1}};

// An independent measure: a very fine polyline through the curve, in world space.
class ReferencePolyline {
public:
    // Moves each sample into the world before measuring, so the object's scale enters the
    // distances just as it enters the path's own length.
    ReferencePolyline(const std::vector<Vec3>& local, const Transform& placement) {
        constexpr int Steps = 20000;
        // Steps from anchor to anchor: 7 points give s = 0 and s = 3. The bound leaves out a tail
        // with fewer than four points.
        for (std::size_t s = 0; s + 3 < local.size(); s += 3) {
            const Vec3* p = &local[s];
            // Later segments start at 1, since their point 0 is the shared anchor that is already
            // stored and would add a step of zero length.
            for (int i = s == 0 ? 0 : 1; i <= Steps; ++i) {
                const float t = static_cast<float>(i) / Steps;
                const float u = 1 - t;
                const Vec3 point = u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] +
                                   t * t * t * p[3];
                Add(placement.TransformPoint(point));
            }
        }
    }

    // Needs at least one whole segment, as m_Distances is empty otherwise.
    float Length() const { return m_Distances.back(); }

    // Walks to the first sample at or beyond the distance and blends between it and the one
    // before. Starting at 1 keeps i - 1 valid, and the walk stops at the last sample even when
    // rounding puts the distance slightly past it.
    Vec3 PointAt(float distance) const {
        std::size_t i = 1;
        while (i + 1 < m_Points.size() && m_Distances[i] < distance) ++i;
        const float along = InverseLerp(m_Distances[i - 1], m_Distances[i], distance);
        return glm::mix(m_Points[i - 1], m_Points[i], along);
    }

private:
    // Keeps both vectors the same length: m_Distances[i] is the way along the polyline from the
    // first point to m_Points[i], starting at 0 and never decreasing.
    void Add(Vec3 point) {
        m_Distances.push_back(
            m_Points.empty() ? 0 : m_Distances.back() + glm::distance(m_Points.back(), point));
        m_Points.push_back(point);
    }

    std::vector<Vec3> m_Points;
    std::vector<float> m_Distances;
};

class BezierPathTest : public ::testing::Test {
protected:
    // Assigns the component's points directly. No call announces the change, so the next query has
    // to notice it.
    BezierPath& MakePath(std::vector<Vec3> points) {
        path.Points = std::move(points);
        return path;
    }

    App app;
    Object& object = app.GetScene().CreateObject("Path");
    BezierPath& path = object.AddComponent<BezierPath>();
};

struct CurveCase {
    const char* Name;
    std::vector<Vec3> Points;
    Vec3 Position;
    Vec3 Rotation;  // Euler degrees
    float Scale;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CurveCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CurveCase& c, std::ostream* out) {
    *out << c.Name;
}

class BezierPathShapeTest : public BezierPathTest,
                            public ::testing::WithParamInterface<CurveCase> {};

TEST_P(BezierPathShapeTest, LengthAndPointsAtDistanceMatchAFinePolyline) {
    const CurveCase& c = GetParam();
    object.GetTransform().SetPosition(c.Position);
    object.GetTransform().SetEulerAngles(c.Rotation);
    object.GetTransform().SetLocalScale(Vec3(c.Scale));
    MakePath(c.Points);
    // Must come after the transform is set, because the constructor places the points once and
    // does not follow later moves.
    const ReferencePolyline reference(c.Points, object.GetTransform());

    EXPECT_NEAR(path.Length(), reference.Length(), 1e-4f * reference.Length());
    const Transform& t = object.GetTransform();
    EXPECT_LT(glm::distance(path.PointAtDistance(0), t.TransformPoint(c.Points.front())), 1e-4f);
    EXPECT_LT(glm::distance(path.PointAtDistance(path.Length()), t.TransformPoint(c.Points.back())),
              1e-4f);
    // Checks 19 inner points at every twentieth of the length, with a tolerance that grows with
    // the path. The two ends have their own, tighter checks above.
    for (int i = 1; i < 20; ++i) {
        const float d = reference.Length() * static_cast<float>(i) / 20;
        EXPECT_LT(glm::distance(path.PointAtDistance(d), reference.PointAt(d)),
                  1e-3f * reference.Length())
            << "at " << d << " m";
    }
}

// The two-segment case shares the anchor {4, 0, 8}, with handles in line on both sides, so the
// tangent runs on through the joint. The last case scales a quarter circle by 3, giving a length
// of about 3 * 1.571 = 4.71 m.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BezierPathShapeTest,
    ::testing::Values(
        CurveCase{
            "Straight", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {0, 0, 0}, {0, 0, 0}, 1},
        CurveCase{"QuarterCircle", QuarterCircle, {0, 0, 0}, {0, 0, 0}, 1},
        // Handles bunched near one end make parameter and distance disagree.
        CurveCase{
            "Uneven", {{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 1, 0}, {6, 2, 3}}, {0, 0, 0}, {0, 0, 0}, 1},
        CurveCase{"TwoSegmentsS",
                  {{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 8}, {4, 0, 12}, {0, 3, 12}, {0, 3, 16}},
                  {0, 0, 0},
                  {0, 0, 0},
                  1},
        CurveCase{"PlacedByTheObject", QuarterCircle, {5, 1, -2}, {0, 90, 30}, 3}),
    [](const ::testing::TestParamInfo<CurveCase>& test) { return std::string(test.param.Name); });

TEST_F(BezierPathTest, FollowsItsObjectWhenTheObjectMovesAfterAQuery) {
    MakePath(QuarterCircle);
    // Asking before the move matters: anything the path remembers from this query must not survive
    // the changes below.
    const float length = path.Length();
    const Vec3 end = path.PointAtDistance(length);

    object.GetTransform().SetPosition({0, 10, 0});
    object.GetTransform().SetLocalScale(Vec3(2));
    EXPECT_NEAR(path.Length(), 2 * length, 1e-4f);
    // The object started unturned at the origin, so scaling by 2 and lifting by 10 takes the old
    // end p to 2p + {0, 10, 0}.
    EXPECT_LT(glm::distance(path.PointAtDistance(path.Length()), 2.0f * end + Vec3(0, 10, 0)),
              1e-4f);

    // Edits one point in place. Pulling the last anchor from z = 1 to z = 3 must lengthen the path
    // without any further call.
    path.Points.back() = {0, 0, 3};
    EXPECT_GT(path.Length(), 2 * length);
}

struct EndRuleCase {
    EndRule Rule;
    float Distance;
    float Expected;
};

void PrintTo(const EndRuleCase& c, std::ostream* out) {
    // Indexed by the enum's value, so the names must keep the order of EndRule.
    constexpr const char* Names[] = {"Stop", "Loop", "Reverse"};
    *out << Names[static_cast<int>(c.Rule)] << " at " << c.Distance << " m";
}

class BezierPathEndRuleTest : public BezierPathTest,
                              public ::testing::WithParamInterface<EndRuleCase> {};

// A straight path of 10 m along +X, so a point's x is its distance.
TEST_P(BezierPathEndRuleTest, MapsDistancesBeyondTheEnds) {
    MakePath({{0, 0, 0}, {10.0f / 3, 0, 0}, {20.0f / 3, 0, 0}, {10, 0, 0}});
    const EndRuleCase& c = GetParam();
    EXPECT_NEAR(path.PointAtDistance(c.Distance, c.Rule).x, c.Expected, 1e-3f);
}

// On 10 m, Stop clamps to 0 and 10. Loop shifts by whole lengths: 25 - 20 = 5 and -3 + 10 = 7.
// Reverse repeats every 20 m, there and back: 13 gives 20 - 13 = 7, 23 gives 23 - 20 = 3, and -13
// becomes 7 once 20 is added.
INSTANTIATE_TEST_SUITE_P(
    Rules, BezierPathEndRuleTest,
    ::testing::Values(EndRuleCase{EndRule::Stop, 4, 4}, EndRuleCase{EndRule::Stop, 13, 10},
                      EndRuleCase{EndRule::Stop, -3, 0}, EndRuleCase{EndRule::Loop, 13, 3},
                      EndRuleCase{EndRule::Loop, 25, 5}, EndRuleCase{EndRule::Loop, -3, 7},
                      EndRuleCase{EndRule::Reverse, 4, 4}, EndRuleCase{EndRule::Reverse, 13, 7},
                      EndRuleCase{EndRule::Reverse, 20, 0}, EndRuleCase{EndRule::Reverse, 23, 3},
                      EndRuleCase{EndRule::Reverse, -3, 3}, EndRuleCase{EndRule::Reverse, -13, 7}));

TEST_F(BezierPathTest, RotationFacesAlongTheTangentWithWorldUp) {
    MakePath(QuarterCircle);
    const float length = path.Length();
    const Quat start = path.RotationAtDistance(0);
    EXPECT_LT(glm::distance(start * Axis::Forward, Vec3(0, 0, 1)), 1e-3f);
    EXPECT_LT(glm::distance(start * Axis::Up, Axis::Up), 1e-3f);
    const Quat middle = path.RotationAtDistance(length / 2);
    // By symmetry the tangent half way round lies midway between the end directions +Z and -X.
    EXPECT_LT(glm::distance(middle * Axis::Forward, glm::normalize(Vec3(-1, 0, 1))), 1e-3f);
    const Quat end = path.RotationAtDistance(length + 5);  // Stop: the end's tangent
    EXPECT_LT(glm::distance(end * Axis::Forward, Vec3(-1, 0, 0)), 1e-3f);
}

TEST_F(BezierPathTest, RotationLeansToAuthoredNormalsTurnedWithTheObject) {
    // Handles on their anchors: the derivative vanishes at the ends, the direction does not.
    MakePath({{0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {0, 0, 10}});
    // One normal for each of the two anchors, in the object's local space.
    path.Normals = {{1, 0, 0}, {1, 0, 0}};
    // A quarter turn about Y takes the path's direction from +Z to +X and the normals from +X to
    // -Z, which are the values expected below.
    object.GetTransform().SetEulerAngles({0, 90, 0});
    for (float d : {0.0f, 5.0f, 10.0f}) {
        const Quat rotation = path.RotationAtDistance(d);
        EXPECT_LT(glm::distance(rotation * Axis::Forward, Vec3(1, 0, 0)), 1e-3f) << d;
        EXPECT_LT(glm::distance(rotation * Axis::Up, Vec3(0, 0, -1)), 1e-3f) << d;
    }
}

TEST_F(BezierPathTest, ClosestDistanceOfAPointOnThePathIsItsDistance) {
    MakePath({{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 8}, {4, 0, 12}, {0, 3, 12}, {0, 3, 16}});
    for (int i = 0; i <= 10; ++i) {
        const float d = path.Length() * static_cast<float>(i) / 10;
        EXPECT_NEAR(path.ClosestDistance(path.PointAtDistance(d)), d, 1e-3f * path.Length()) << d;
    }
}

TEST_F(BezierPathTest, ClosestDistanceFindsTheNearestLegOfAHairpin) {
    // Up +Z for 10 m, a half turn 4 m wide, back down -Z for 10 m.
    constexpr float Handle = 8.0f / 3;  // 4/3 of the radius: close to a semicircle
    MakePath({{0, 0, 0},
              {0, 0, 10.0f / 3},
              {0, 0, 20.0f / 3},
              {0, 0, 10},
              {0, 0, 10 + Handle},
              {4, 0, 10 + Handle},
              {4, 0, 10},
              {4, 0, 20.0f / 3},
              {4, 0, 10.0f / 3},
              {4, 0, 0}});
    const float length = path.Length();
    // The point is 0.5 m from the returning leg at x = 4 and 3.5 m from the outgoing one, and z =
    // 3 on the way back is 3 m before the end.
    EXPECT_NEAR(path.ClosestDistance({3.5f, 0, 3}), length - 3, 1e-3f);
    EXPECT_NEAR(path.ClosestDistance({0.5f, 0, 3}), 3, 1e-3f);
    // Points beyond the open ends settle on the end itself: this one on the first anchor, the next
    // one on the last anchor at {4, 0, 0}.
    EXPECT_NEAR(path.ClosestDistance({-5, 2, -5}), 0, 1e-3f);
    EXPECT_NEAR(path.ClosestDistance({9, 0, -1}), length, 1e-3f);
}

TEST_F(BezierPathTest, APathWithoutASegmentHasNoLength) {
    MakePath({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(path.Length(), 0);
    // A length of 0 leaves Loop nothing to wrap by, so the answer is the first point.
    EXPECT_EQ(path.PointAtDistance(7, EndRule::Loop), Vec3(1, 2, 3));
    EXPECT_EQ(path.ClosestDistance({9, 9, 9}), 0);
}

}  // namespace
