/*
 * Checks what colliders report about their geometry and which body they belong to. One table of
 * shapes runs through four tests, for closest points outside and inside, world bounds and
 * triangles, so a new shape needs only one more row. Separate tests cover turned boxes, the exact
 * form of box and mesh triangles, and how ownership changes when bodies are added, disabled or
 * left by reparenting. Geometry is read straight after setup, whereas the last two tests must step
 * the simulation to see what moves.
 */
#include <algorithm>
#include <functional>

#include "tests/physics/PhysicsScene.h"

namespace PhysicsTest {
namespace {

using ColliderTest = PhysicsScene;

// Compares axis by axis, so a failure shows which coordinate is off.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct ShapeCase {
    const char* Name;
    std::function<Collider&(Object&)> Build;  // on an object at (10, 0, 0), unturned
    Vec3 Outside;
    Vec3 Closest;
    // World bounds. Their centre also serves as an inner point and as the reference for outward
    // triangles, so a shape must be convex and contain it.
    Bounds Expected;
};

class Shapes : public ColliderTest, public ::testing::WithParamInterface<ShapeCase> {
protected:
    // Creates a new object on each call, so a test calls it once and keeps the reference.
    Collider& Build() { return GetParam().Build(Make("Shape", {10, 0, 0})); }
};

TEST_P(Shapes, ClosestPointOfAnOutsidePointLiesOnTheSurface) {
    ExpectNear(Build().ClosestPoint(GetParam().Outside), GetParam().Closest);
}

TEST_P(Shapes, PointsInsideAreTheirOwnClosestPoint) {
    const Collider& collider = Build();
    // The offset is about 0.07 long, and the thinnest shape here reaches 0.5 from its centre, so
    // the point stays inside each of them.
    const Vec3 inside = GetParam().Expected.Center() + Vec3(0.05f, -0.05f, 0.02f);
    // Compared exactly: an inner point has to come back unchanged, without rounding from a trip
    // through local space.
    EXPECT_EQ(collider.ClosestPoint(inside), inside);
}

TEST_P(Shapes, WorldBoundsEncloseTheShapeTightly) {
    const Bounds bounds = Build().WorldBounds();
    ExpectNear(bounds.Min, GetParam().Expected.Min);
    ExpectNear(bounds.Max, GetParam().Expected.Max);
}

TEST_P(Shapes, TrianglesFaceOutwardAndStayInsideTheBounds) {
    const Collider& collider = Build();
    // One vertex and one triangle are there beforehand to show that the call appends. If new
    // indices were not shifted past the existing vertex, a 0 would appear and fail the check in
    // the loop.
    std::vector<Vec3> vertices{Vec3(99)};
    std::vector<uint32_t> indices{0, 0, 0};
    collider.AppendWorldTriangles(vertices, indices);

    ASSERT_GT(indices.size(), 3u);
    const Vec3 centre = GetParam().Expected.Center();
    Bounds grown = GetParam().Expected;
    // Leaves room for vertices that rounding puts just past a face.
    grown.Min -= 1e-4f;
    grown.Max += 1e-4f;
    // Starts behind the triangle that was there before the call.
    for (std::size_t i = 3; i < indices.size(); i += 3) {
        ASSERT_GE(indices[i], 1u);
        const Vec3 a = vertices[indices[i]], b = vertices[indices[i + 1]],
                   c = vertices[indices[i + 2]];
        EXPECT_TRUE(grown.Contains(a) && grown.Contains(b) && grown.Contains(c));
        // The cross product is the normal given by the winding, and a positive dot product with
        // the way from the centre to the triangle's middle means it points outward. A triangle
        // without area gives 0 and fails too.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre), 0)
            << "triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Shapes,
    ::testing::Values(ShapeCase{"Box",
                                [](Object& o) -> Collider& {
                                    auto& box = o.AddComponent<BoxCollider>();
                                    // The centre is an offset from the object, so y runs from 1 -
                                    // 2 = -1 to 1 + 2 = 3.
                                    box.SetCenter({0, 1, 0});
                                    box.SetSize({2, 4, 6});
                                    return box;
                                },
                                {14, 1, 0},
                                {11, 1, 0},
                                {{9, -1, -3}, {11, 3, 3}}},
                      ShapeCase{"ScaledBox",
                                [](Object& o) -> Collider& {
                                    // The scale stretches the unit box to 2 along X, from 9 to 11,
                                    // and leaves the other axes at half a metre each way.
                                    o.GetTransform().SetLocalScale({2, 1, 1});
                                    o.AddComponent<BoxCollider>().SetSize(Vec3(1));
                                    return *o.GetComponent<BoxCollider>();
                                },
                                {10, 5, 0},
                                {10, 0.5f, 0},
                                {{9, -0.5f, -0.5f}, {11, 0.5f, 0.5f}}},
                      ShapeCase{"Sphere",
                                [](Object& o) -> Collider& {
                                    auto& sphere = o.AddComponent<SphereCollider>();
                                    sphere.SetRadius(2);
                                    return sphere;
                                },
                                {10, 0, 5},
                                {10, 0, 2},
                                {{8, -2, -2}, {12, 2, 2}}},
                      ShapeCase{"CapsuleAlongX",
                                [](Object& o) -> Collider& {
                                    auto& capsule = o.AddComponent<CapsuleCollider>();
                                    capsule.SetRadius(0.5f);
                                    // The height includes both round caps: 4 along X reaches 2 to
                                    // either side, from 8 to 12, and the radius adds nothing.
                                    capsule.SetHeight(4);
                                    capsule.SetDirection(0);
                                    return capsule;
                                },
                                {15, 0, 0},
                                {12, 0, 0},
                                {{8, -0.5f, -0.5f}, {12, 0.5f, 0.5f}}},
                      ShapeCase{"CapsuleSide",
                                [](Object& o) -> Collider& {
                                    auto& capsule = o.AddComponent<CapsuleCollider>();
                                    capsule.SetRadius(0.5f);
                                    // No direction is set, so the capsule stands along Y. Its
                                    // straight part ends at 1.5 - 0.5 = 1, which is why a point at
                                    // y = 1 still has its closest point level with it on the side.
                                    capsule.SetHeight(3);
                                    return capsule;
                                },
                                {10, 1, 3},
                                {10, 1, 0.5f},
                                {{9.5f, -1.5f, -0.5f}, {10.5f, 1.5f, 0.5f}}}),
    CaseName<ShapeCase>);

TEST_F(ColliderTest, TurnedBoxBoundsCoverItsCorners) {
    Object& o = Make("Turned", {0, 0, 0});
    o.GetTransform().SetEulerAngles({0, 45, 0});
    AddBox(o, {2, 2, 2});

    const Bounds bounds = o.GetComponent<BoxCollider>()->WorldBounds();

    // Turned by 45 degrees, the box reaches half its diagonal along X and Z, about 1.414 instead
    // of 1, while its height stays as it was.
    ExpectNear(bounds.Max, {std::sqrt(2.0f), 1, std::sqrt(2.0f)});
    ExpectNear(o.GetComponent<BoxCollider>()->ClosestPointOnBounds({0, 5, 0}), {0, 1, 0});
}

TEST_F(ColliderTest, BoxTrianglesAreExactAndIndexedAfterExistingVertices) {
    AddBox(Make("Crate", {1, 2, 3}), {2, 2, 2});
    std::vector<Vec3> vertices{Vec3(0), Vec3(0)};
    std::vector<uint32_t> indices;

    // Finds the crate as the scene's first root, so nothing else may be created before it.
    GetScene().Roots().front()->GetComponent<BoxCollider>()->AppendWorldTriangles(vertices,
                                                                                  indices);

    // The eight corners are shared between faces, and six faces of two triangles each make 36
    // indices.
    EXPECT_EQ(vertices.size(), 2u + 8u);
    EXPECT_EQ(indices.size(), 36u);
    EXPECT_TRUE(
        std::all_of(indices.begin(), indices.end(), [](uint32_t i) { return i >= 2 && i < 10; }));
    // Two opposite corners, the centre {1, 2, 3} plus and minus 1, show that the vertices are in
    // world space.
    EXPECT_NE(std::find(vertices.begin(), vertices.end(), Vec3(2, 3, 4)), vertices.end());
    EXPECT_NE(std::find(vertices.begin(), vertices.end(), Vec3(0, 1, 2)), vertices.end());
}

TEST_F(ColliderTest, MeshTrianglesComeAsGivenInWorldSpace) {
    Object& o = Make("Ramp", {0, 1, 0});
    auto& mesh = o.AddComponent<MeshCollider>();
    // The order 0, 2, 1 makes the first triangle face up, and it must come out in that order.
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {5, 5, 5}}, {0, 2, 1, 0, 1, 9});
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;

    mesh.AppendWorldTriangles(vertices, indices);

    EXPECT_EQ(indices,
              (std::vector<uint32_t>{0, 2, 1}));  // the triangle naming vertex 9 is dropped
    // The local vertex {0, 0, 1}, lifted by the object's height of 1.
    EXPECT_EQ(vertices[2], Vec3(0, 1, 1));
    ExpectNear(mesh.ClosestPoint({0.2f, 3, 0.2f}), {0.2f, 1, 0.2f});
}

TEST_F(ColliderTest, AttachedBodyIsTheNearestEnabledOneUpTheTree) {
    Object& root = Make("Root", {0, 0, 0});
    Object& arm = Make("Arm", {0, 0, 0}, &root);
    Object& hand = Make("Hand", {0, 0, 0}, &arm);
    auto& rootBody = root.AddComponent<Rigidbody>();
    Collider& armCollider = AddBox(arm, Vec3(1));
    Collider& handCollider = AddSphere(hand, 0.2f);
    Collider& lonely = AddBox(Make("Lonely", {5, 0, 0}), Vec3(1));
    EXPECT_EQ(armCollider.AttachedRigidbody(), &rootBody);
    EXPECT_EQ(handCollider.AttachedRigidbody(), &rootBody);
    EXPECT_EQ(lonely.AttachedRigidbody(), nullptr);

    auto& handBody = hand.AddComponent<Rigidbody>();
    // No step has run since the body was added: the answer follows the tree at once, here and
    // after the disabling below.
    EXPECT_EQ(handCollider.AttachedRigidbody(), &handBody);
    handBody.SetEnabled(false);
    EXPECT_EQ(handCollider.AttachedRigidbody(), &rootBody);
    auto& mesh = hand.AddComponent<MeshCollider>();
    // A mesh collider reports no body, although the root above it still has an enabled one.
    EXPECT_EQ(mesh.AttachedRigidbody(), nullptr);
}

TEST_F(ColliderTest, ReparentingOutOfABodyLeavesTheColliderStaticWhereItIs) {
    Rigidbody& body = DynamicSphere("Ball", {0, 5, 0}, 0.5f);
    Object& fin = Make("Fin", {0, 5, 1}, &body.GetObject());
    AddBox(fin, Vec3(0.5f));
    Steps(1);

    // The fin keeps its world position when it leaves the ball, as the position check below relies
    // on.
    fin.SetParent(nullptr);
    Steps(25);

    EXPECT_EQ(fin.GetComponent<BoxCollider>()->AttachedRigidbody(), nullptr);
    EXPECT_LT(body.GetTransform().Position().y, 4.0f);
    ExpectNear(fin.GetTransform().Position(), {0, 5, 1}, 0.05f);
    // The ray runs at the ball's old height. The ball has dropped out of the way by now, so the
    // fin at z = 1 is what it meets.
    const auto hit = World().RayCast({0, 5, -3}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->HitCollider->GetObject(), &fin);
}

TEST_F(ColliderTest, RigidbodyAddedAtRunTimeTakesOverTheStaticColliders) {
    Object& crate = StaticBox("Crate", {0, 3, 0}, Vec3(1));
    Object& lid = Make("Lid", {0, 3.6f, 0}, &crate);
    AddBox(lid, {1, 0.2f, 1});
    Ground();
    Steps(5);
    // Compared exactly, since a collider without a body must not move at all.
    ASSERT_EQ(crate.GetTransform().Position().y, 3.0f);

    crate.AddComponent<Rigidbody>();
    Steps(100);

    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.05f);
    // The lid has no body of its own and rides along, 0.6 above the crate's centre as at the
    // start: 0.5 + 0.6 = 1.1.
    EXPECT_NEAR(lid.GetTransform().Position().y, 1.1f, 0.05f);
    // Mass is shared out by volume: the crate has 1 at height 0 and the lid 0.2 at height 0.6, so
    // the centre lies at 0.12 / 1.2 = 0.1.
    EXPECT_NEAR(crate.GetComponent<Rigidbody>()->LocalCenterOfMass().y, 0.6f * 0.2f / 1.2f, 1e-3f);
}

}  // namespace
}  // namespace PhysicsTest
