/*
 * Checks how a mesh dents under a force and how its starting shape is made. Deform takes a point
 * and a force in world space, moves nearby vertices along the force by Softness metres per newton,
 * fading to nothing at Radius, and keeps each vertex within MaxDisplacement of its rest place.
 * Most tests dent a box and compare Vertices() with a copy taken before the first hit. The last
 * ones build the component outside a scene and add it, since that is when a box is made if no mesh
 * was set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/mesh/DeformableMesh.h"
#include "engine/mesh/MeshComponents.h"

using namespace Engine;

namespace {

// A 2 m cube with a vertex every 0.25 m; a newton pushes 1 cm.
class DeformableMeshTest : public ::testing::Test {
protected:
    DeformableMeshTest()
        : m_Object(m_App.GetScene().CreateObject("Door")),
          m_Mesh(m_Object.AddComponent<DeformableMesh>()) {
        m_Mesh.SetBox(Vec3(2), 8);
        m_Mesh.Softness = 0.01f;
        // A copy, because Deform changes the mesh's own vertices and the tests need the undented
        // shape to measure from.
        m_Rest = m_Mesh.Vertices();
    }

    // Every vertex that started at `rest` (each face has its own).
    std::vector<std::size_t> VerticesAt(Vec3 rest) const {
        // Exact comparison works because the grid points are multiples of 0.25, which floats hold
        // exactly. A point off the grid gives an empty list, so callers assert on it or use at(0),
        // which throws.
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < m_Rest.size(); ++i)
            if (m_Rest[i] == rest) found.push_back(i);
        return found;
    }
    // Measured from the rest shape and not from the previous hit, as the cap is.
    float LargestMove() const {
        float largest = 0;
        for (std::size_t i = 0; i < m_Rest.size(); ++i)
            largest = std::max(largest, glm::distance(m_Mesh.Vertices()[i], m_Rest[i]));
        return largest;
    }

    App m_App;
    Object& m_Object;
    DeformableMesh& m_Mesh;
    std::vector<Vec3> m_Rest;
};

struct FalloffCase {
    std::string Name;
    Vec3 Rest{0};
    float Move = 0;  // metres along the force
};

std::string FalloffName(const ::testing::TestParamInfo<FalloffCase>& info) {
    return info.param.Name;
}

class DentFalloffTest : public DeformableMeshTest,
                        public ::testing::WithParamInterface<FalloffCase> {};

// 10 N into the middle of the +Z face: 0.1 m there, (1 - (d / 0.5)^2)^2 of it at distance d.
TEST_P(DentFalloffTest, DentMovesVerticesAlongTheForceByDistance) {
    // The object is unmoved, unturned and unscaled here, so world and local coordinates agree.
    m_Mesh.Deform({0, 0, 1}, {0, 0, -10});

    const std::vector<std::size_t> found = VerticesAt(GetParam().Rest);
    ASSERT_FALSE(found.empty());
    for (const std::size_t i : found) {
        const Vec3 moved = m_Mesh.Vertices()[i] - m_Rest[i];
        EXPECT_NEAR(moved.z, -GetParam().Move, 1e-5f) << "vertex " << i;
        EXPECT_NEAR(glm::length(Vec2(moved.x, moved.y)), 0, 1e-6f) << "vertex " << i;
    }
}

// At 0.25 m, (0.25 / 0.5)^2 is 0.25, so the vertex moves 0.1 * 0.75^2 = 0.05625 m. The diagonal
// point is at a squared distance of 0.125, which over 0.25 gives 0.5, so it moves 0.1 * 0.5^2 =
// 0.025 m. At 0.5 m and beyond nothing moves. The corner is shared by three faces, and its copies
// must all agree.
INSTANTIATE_TEST_SUITE_P(
    Distances, DentFalloffTest,
    ::testing::Values(FalloffCase{"Centre", {0, 0, 1}, 0.1f},
                      FalloffCase{"QuarterMetre", {0.25f, 0, 1}, 0.1f * 0.75f * 0.75f},
                      FalloffCase{"Diagonal", {0.25f, -0.25f, 1}, 0.1f * 0.5f * 0.5f},
                      FalloffCase{"AtTheRadius", {0, 0.5f, 1}, 0},
                      FalloffCase{"FarCorner", {1, 1, 1}, 0},
                      FalloffCase{"BackFace", {0, 0, -1}, 0}),
    FalloffName);

TEST_F(DeformableMeshTest, DentLeavesVerticesBeyondTheRadiusAlone) {
    // A point off the grid puts the edge of the dent at uneven distances from the vertices.
    m_Mesh.Deform({0.3f, 0.2f, 1}, {0, 0, -10});

    for (std::size_t i = 0; i < m_Rest.size(); ++i) {
        // The rest distance decides, and a vertex exactly on the radius already counts as outside.
        // The others must be equal to the last bit, not just close.
        if (glm::distance(m_Rest[i], Vec3(0.3f, 0.2f, 1)) < m_Mesh.Radius) continue;
        EXPECT_EQ(m_Mesh.Vertices()[i], m_Rest[i]) << "vertex " << i;
    }
}

TEST_F(DeformableMeshTest, RepeatedDentsStopAtTheCap) {
    // Each hit can add up to 0.1 m, so thirty of them would carry the centre far past the cap.
    for (int hit = 0; hit < 30; ++hit) m_Mesh.Deform({0, 0, 1}, {0, 0, -10});

    const std::size_t centre = VerticesAt({0, 0, 1}).at(0);
    EXPECT_NEAR(m_Mesh.Vertices()[centre].z, 1 - m_Mesh.MaxDisplacement, 1e-5f);
    EXPECT_LE(LargestMove(), m_Mesh.MaxDisplacement + 1e-5f);
}

TEST_F(DeformableMeshTest, CapCountsFromTheRestShapeWhateverTheDirection) {
    // 15 N push the centre 0.15 m in, to z = 0.85, which is where the second hit is aimed.
    // Uncapped, the two would add up to (0.25, 0, -0.15), about 0.29 m long. The cap must shorten
    // that sum as one vector; the check on x shows that the second direction still had its effect.
    m_Mesh.Deform({0, 0, 1}, {0, 0, -15});
    m_Mesh.Deform({0, 0, 0.85f}, {25, 0, 0});

    const std::size_t centre = VerticesAt({0, 0, 1}).at(0);
    EXPECT_NEAR(glm::distance(m_Mesh.Vertices()[centre], m_Rest[centre]), m_Mesh.MaxDisplacement,
                1e-5f);
    EXPECT_GT(m_Mesh.Vertices()[centre].x, 0.1f);
}

TEST_F(DeformableMeshTest, PointForceAndRadiusAreInWorldSpace) {
    // Twice the size, turned so that the local +Z face looks along world +X.
    Transform& t = m_Object.GetTransform();
    t.SetPosition({10, 0, 0});
    t.SetEulerAngles({0, 90, 0});
    t.SetLocalScale(Vec3(2));

    // The turned face lies at world x = 10 + 2 * 1 = 12, and the force along world -X presses
    // straight into it, which is local -Z.
    m_Mesh.Deform({12, 0, 0}, {-10, 0, 0});

    // 0.1 m is 0.05 in the object's space; the neighbours are 0.5 m away, on the radius.
    const std::size_t centre = VerticesAt({0, 0, 1}).at(0);
    EXPECT_NEAR(glm::distance(m_Mesh.Vertices()[centre], Vec3(0, 0, 0.95f)), 0, 1e-5f);
    for (const std::size_t i : VerticesAt({0.25f, 0, 1}))
        EXPECT_EQ(m_Mesh.Vertices()[i], m_Rest[i]);
}

TEST_F(DeformableMeshTest, VersionChangesWithEveryDentThatMovesVertices) {
    const uint64_t start = m_Mesh.Version();
    m_Mesh.Deform({0, 0, 1}, {0, 0, -1});
    const uint64_t first = m_Mesh.Version();
    m_Mesh.Deform({0, 0, 1}, {0, 0, -1});
    const uint64_t second = m_Mesh.Version();
    // This point is 4 m above the top face, far outside the radius, so no vertex moves and the
    // version must stay as it was.
    m_Mesh.Deform({0, 5, 0}, {0, -1, 0});

    EXPECT_NE(first, start);
    EXPECT_NE(second, first);
    EXPECT_EQ(m_Mesh.Version(), second);
}

TEST_F(DeformableMeshTest, BoxTrianglesFaceOutwards) {
    const auto& v = m_Mesh.Vertices();
    const auto& indices = m_Mesh.Indices();
    ASSERT_FALSE(indices.empty());
    ASSERT_EQ(indices.size() % 3, 0u);
    float area = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = v.at(indices[i]), b = v.at(indices[i + 1]), c = v.at(indices[i + 2]);
        // The cross product follows the winding of the corners, and its length is twice the
        // triangle's area. The box is centred on the origin, so the direction to a triangle's
        // middle points outwards and the dot product must be positive.
        const Vec3 out = glm::cross(b - a, c - a);
        EXPECT_GT(glm::dot(out, (a + b + c) / 3.0f), 0) << "triangle " << i / 3;
        area += glm::length(out) / 2;
    }
    // Six faces of 2 by 2 m make 24. Missing or doubled triangles would change the sum even if
    // their winding were right.
    EXPECT_NEAR(area, 6 * 2 * 2, 1e-3f);
}

TEST(DeformableMeshCreationTest, WithoutAMeshItBecomesTheAuthoredBox) {
    ComponentRegistry registry;
    RegisterMeshComponents(registry);
    auto component = registry.Create("DeformableMesh");
    // The fields are set while the component belongs to no object. BoxSize is the full size, so
    // {2, 1, 4} has to span -1 to 1, -0.5 to 0.5 and -2 to 2.
    registry.Apply(*component, {{"BoxSize", {2, 1, 4}},
                                {"BoxSubdivisions", 2},
                                {"Radius", 0.3},
                                {"MaxDisplacement", 0.1},
                                {"Softness", 0.002}});
    App app;
    auto& mesh = static_cast<DeformableMesh&>(
        app.GetScene().CreateObject("Bonnet").AddComponent(std::move(component)));

    // Starting from zero is fine because the box encloses the origin.
    Vec3 low(0), high(0);
    for (const Vec3 v : mesh.Vertices()) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    EXPECT_EQ(low, Vec3(-1, -0.5f, -2));
    EXPECT_EQ(high, Vec3(1, 0.5f, 2));
    // Two segments along each edge put a vertex in the middle of every face.
    EXPECT_NE(std::find(mesh.Vertices().begin(), mesh.Vertices().end(), Vec3(0, 0.5f, 0)),
              mesh.Vertices().end());
    EXPECT_EQ(mesh.Radius, 0.3f);
    EXPECT_EQ(mesh.MaxDisplacement, 0.1f);
    EXPECT_EQ(mesh.Softness, 0.002f);
}

TEST(DeformableMeshCreationTest, AMeshSetBeforeCreationIsKept) {
    const std::vector<Vec3> triangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    auto component = std::make_unique<DeformableMesh>();
    // Setting a mesh first must stop the step that otherwise builds a box when the component is
    // added.
    component->SetMesh(triangle, {0, 1, 2});
    App app;
    auto& mesh = static_cast<DeformableMesh&>(
        app.GetScene().CreateObject("Sign").AddComponent(std::move(component)));

    EXPECT_EQ(mesh.Vertices(), triangle);
}

}  // namespace
