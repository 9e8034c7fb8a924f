/*
 * Checks a camera's conversions between screen pixels, world rays, viewport points and clip space
 * against values worked out by hand from one simple pose. The fixture builds a fresh app, object
 * and camera for each test, and the parameterised suite reuses it for its table of screen points.
 * Later tests chain two conversions, so a wrong sign or axis in one shows up as a disagreement
 * with the other. The layer mask is tested on its own at the end.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/camera/Camera.h"
#include "engine/core/App.h"

using namespace Engine;

namespace {

// Every case: a camera at (1, 2, 3) looking along +X (yawed 90 degrees), a
// 90-degree vertical field of view and a 200 x 100 screen. One metre ahead, the
// view spans 2 m up and down and 4 m left and right.
struct RayCase {
    const char* Name;
    Vec2 Pixels;
    Vec3 Offset;  // from the camera to a world point the ray passes through
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it the
// struct would be shown as raw bytes.
void PrintTo(const RayCase& c, std::ostream* out) {
    *out << c.Name;
}

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        object.GetTransform().SetPosition(Position);
        object.GetTransform().SetEulerAngles({0, 90, 0});
        camera.FieldOfView = 90;
        camera.NearClip = 0.5f;
        camera.FarClip = 100;
    }

    static constexpr Vec3 Position{1, 2, 3};
    static constexpr Vec2 Screen{200, 100};
    // The initializers run in declaration order and each needs the one before it: app, then
    // object, then camera. The constructor body runs after all three.
    App app;
    Object& object = app.GetScene().CreateObject("Camera");
    Camera& camera = object.AddComponent<Camera>();
};

class ScreenRayTest : public CameraTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(ScreenRayTest, StartsOnTheNearPlaneAndPassesThroughTheScreenPoint) {
    const RayCase& c = GetParam();
    const Ray ray = camera.ScreenPointToRay(c.Pixels, Screen);
    EXPECT_NEAR(glm::length(ray.Direction), 1, 1e-5f);
    // On the near plane: half a metre ahead along the camera's forward (+X).
    EXPECT_NEAR(ray.Origin.x - Position.x, camera.NearClip, 1e-5f);
    const Vec3 expected = glm::normalize(c.Offset);
    EXPECT_LT(glm::distance(ray.Direction, expected), 1e-5f);
    // With a unit direction, this length is the origin's distance from the line through the
    // camera. For RightMiddle the origin is offset by (0.5, 0, -1), which is parallel to (1, 0,
    // -2).
    EXPECT_LT(glm::length(glm::cross(ray.Origin - Position, expected)), 1e-5f);
}

// The camera's right is world -Z.
INSTANTIATE_TEST_SUITE_P(Points, ScreenRayTest,
                         ::testing::Values(RayCase{"Centre", {100, 50}, Vec3(1, 0, 0)},
                                           RayCase{"TopMiddle", {100, 100}, Vec3(1, 1, 0)},
                                           RayCase{"RightMiddle", {200, 50}, Vec3(1, 0, -2)},
                                           RayCase{"BottomLeft", {0, 0}, Vec3(1, -1, 2)},
                                           RayCase{"Quarter", {150, 75}, Vec3(1, 0.5f, -1)}),
                         [](const ::testing::TestParamInfo<RayCase>& test) {
                             return std::string(test.param.Name);
                         });

TEST_F(CameraTest, ViewportPointsCountFromTheBottomLeftWithDepthAlongForward) {
    const Vec3 ahead = camera.WorldToViewportPoint(Position + Vec3(10, 0, 0), Screen);
    EXPECT_LT(glm::distance(ahead, Vec3(0.5f, 0.5f, 10)), 1e-4f);
    // Three metres ahead, the view reaches 3 m up and 6 m to the right (-Z), so this is exactly
    // the top right corner.
    const Vec3 topRight = camera.WorldToViewportPoint(Position + Vec3(3, 3, -6), Screen);
    EXPECT_LT(glm::distance(topRight, Vec3(1, 1, 3)), 1e-4f);
    const Vec3 behind = camera.WorldToViewportPoint(Position + Vec3(-2, 0, 0), Screen);
    EXPECT_NEAR(behind.z, -2, 1e-4f);
}

TEST_F(CameraTest, ScreenRaysAndViewportPointsAreInverses) {
    for (const Vec2 pixels : {Vec2(17, 83), Vec2(190, 5), Vec2(100, 50)}) {
        const Ray ray = camera.ScreenPointToRay(pixels, Screen);
        const Vec3 viewport =
            camera.WorldToViewportPoint(ray.Origin + 7.0f * ray.Direction, Screen);
        EXPECT_LT(glm::distance(Vec2(viewport), pixels / Screen), 1e-4f);
    }
}

TEST_F(CameraTest, ProjectionOfTheViewMatchesViewportPointsAndClipPlanes) {
    const Mat4 viewProjection = camera.ProjectionMatrix(Screen) * camera.ViewMatrix();
    // The divide by w turns clip coordinates into the -1 to 1 range.
    auto ndc = [&](Vec3 world) {
        const Vec4 clip = viewProjection * Vec4(world, 1);
        return Vec3(clip) / clip.w;
    };
    const Vec3 point = Position + Vec3(4, 1, 3);
    const Vec3 viewport = camera.WorldToViewportPoint(point, Screen);
    // The point is 4 m ahead, 1 m up and 3 m left, where the half extents are 8 by 4 m. That gives
    // (-0.375, 0.25) here and (0.3125, 0.625) in the viewport.
    EXPECT_LT(glm::distance(Vec2(ndc(point)) * 0.5f + 0.5f, Vec2(viewport)), 1e-4f);
    EXPECT_NEAR(ndc(Position + Vec3(camera.NearClip, 0, 0)).z, -1, 1e-4f);
    EXPECT_NEAR(ndc(Position + Vec3(camera.FarClip, 0, 0)).z, 1, 1e-4f);
}

TEST_F(CameraTest, DrawsOnlyTheLayersInItsMask) {
    EXPECT_TRUE(camera.DrawsLayer(0));
    EXPECT_TRUE(camera.DrawsLayer(31));
    // The mask has one bit per layer, here 32 + 512 = 544.
    camera.CullingMask = (1 << 5) | (1 << 9);
    EXPECT_TRUE(camera.DrawsLayer(5));
    EXPECT_TRUE(camera.DrawsLayer(9));
    EXPECT_FALSE(camera.DrawsLayer(0));
    EXPECT_FALSE(camera.DrawsLayer(6));
    EXPECT_FALSE(camera.DrawsLayer(32));
}

}  // namespace
