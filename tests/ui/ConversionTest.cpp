/*
 * Checks the conversion between screen pixels and a rect's local units, in both directions, on
 * screen and world canvases. Known points pin down absolute positions, while round trips show that
 * the two functions undo each other under rotation, scale and perspective. The last tests cover
 * rects for which a screen point has no local point, where the result is an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

#include <array>

#include "engine/camera/Camera.h"
#include "engine/ui/ScreenProjection.h"
#include "tests/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {

constexpr std::array<Vec2, 4> ScreenPoints{Vec2(540, 960), Vec2(0, 0), Vec2(1000, 300),
                                           Vec2(77, 1800)};
constexpr std::array<Vec2, 3> LocalPoints{Vec2(0, 0), Vec2(-60, 25), Vec2(120, -80)};

// Compares each axis on its own, so the tolerance is per component and not a distance.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Goes both ways: screen to local and back, with the tolerance in pixels, then local to screen and
// back, with the tolerance in local units. A failed ASSERT leaves just this helper, and the
// calling test carries on.
void ExpectRoundTrips(const RectTransform& rect, float tolerance) {
    for (const Vec2 screen : ScreenPoints) {
        const std::optional<Vec2> local = ScreenToLocalPoint(rect, screen);
        ASSERT_TRUE(local.has_value());
        ExpectNear(LocalToScreenPoint(rect, *local), screen, tolerance);
    }
    for (const Vec2 local : LocalPoints) {
        const std::optional<Vec2> back = ScreenToLocalPoint(rect, LocalToScreenPoint(rect, local));
        ASSERT_TRUE(back.has_value());
        ExpectNear(*back, local, tolerance);
    }
}

class ConversionTest : public UiFixture {
protected:
    // The pivot is off centre at (0.25, 0.5), so a mix-up of pivot and centre shows in the
    // results. With a size of 300 x 200, the rect's lower-left corner is at (-75, -100) from the
    // pivot.
    RectTransform& Element(Object& canvas) {
        Object& object = AddElement(
            canvas, "Element", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.5f}, {30, -40}, {300, 200}});
        return *object.GetComponent<RectTransform>();
    }
};

TEST_F(ConversionTest, KnownPointsOfAnUnturnedRectOnAScaledCanvas) {
    Input::Of(app).SetScreenSize({540, 960});
    RectTransform& rect = Element(AddCanvas());
    // Canvas units are half pixels: the pivot sits at (270 + 15, 480 - 20).
    ExpectNear(LocalToScreenPoint(rect, {0, 0}), {285, 460}, 1e-3f);
    ExpectNear(*ScreenToLocalPoint(rect, {285, 460}), {0, 0}, 1e-3f);
    // Ten pixels right and up of the pivot make 20 canvas units on each axis.
    ExpectNear(*ScreenToLocalPoint(rect, {295, 470}), {20, 20}, 1e-3f);
    ExpectNear(LocalToScreenPoint(rect, rect.Rect().Min), {285 - 37.5f, 460 - 50}, 1e-3f);
}

TEST_F(ConversionTest, RoundTripsOnATurnedRectSquashedToNothingAlongZ) {
    RectTransform& rect = Element(AddCanvas());
    rect.GetTransform().SetLocalEulerAngles({0, 0, 30});
    // The zero Z scale makes the matrix singular while X and Y stay invertible, so the round trip
    // must still work within the rect's plane.
    rect.GetTransform().SetLocalScale({1.5f, 0.8f, 0});
    ExpectRoundTrips(rect, 1e-2f);
}

TEST_F(ConversionTest, RoundTripsOnAWorldCanvasThroughItsCamera) {
    Object& cameraObject = scene.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0.5f, 1, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    Object& canvasObject = AddCanvas("WorldCanvas");
    auto& canvas = *canvasObject.GetComponent<Canvas>();
    canvas.Mode = CanvasMode::WorldSpace;
    canvas.WorldSize = {400, 200};
    canvas.WorldCamera = &camera;
    canvasObject.GetTransform().SetLocalScale(Vec3(0.01f));
    // The turn about Y gives the canvas a depth that varies from left to right, so the perspective
    // divide matters to the round trip.
    canvasObject.GetTransform().SetEulerAngles({0, 20, 0});
    RectTransform& rect = Element(canvasObject);
    ExpectRoundTrips(rect, 2e-2f);
}

TEST_F(ConversionTest, TheScreenCentreSeesTheWorldCanvasStraightAheadOfItsCamera) {
    Object& cameraObject = scene.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({1, 2, -10});
    Object& canvasObject = AddCanvas("WorldCanvas");
    auto& canvas = *canvasObject.GetComponent<Canvas>();
    canvas.Mode = CanvasMode::WorldSpace;
    canvas.WorldCamera = &cameraObject.AddComponent<Camera>();
    // The canvas shares X and Y with the camera, so the ray through the middle of the screen meets
    // the canvas at its centre.
    canvasObject.GetTransform().SetPosition({1, 2, 0});
    canvasObject.GetTransform().SetLocalScale(Vec3(0.01f));
    RectTransform& rect = Element(canvasObject);
    // The canvas centre, 30 units left of and 40 above the element's pivot.
    ExpectNear(*ScreenToLocalPoint(rect, {540, 960}), {-30, 40}, 1e-2f);
    ExpectNear(LocalToScreenPoint(rect, {-30, 40}), {540, 960}, 1e-2f);
}

TEST_F(ConversionTest, AWorldCanvasWithoutACameraProjectsAlongZ) {
    Object& canvasObject = AddCanvas("WorldCanvas");
    auto& canvas = *canvasObject.GetComponent<Canvas>();
    canvas.Mode = CanvasMode::WorldSpace;
    canvas.WorldSize = {10, 10};
    // With no camera, world X and Y serve directly as screen pixels and the depth of 50 has no
    // effect.
    canvasObject.GetTransform().SetPosition({100, 200, 50});
    RectTransform& rect = Element(canvasObject);
    // The pivot is 30 units right of and 40 below the canvas's centre.
    ExpectNear(LocalToScreenPoint(rect, {0, 0}), {130, 160}, 1e-3f);
    ExpectRoundTrips(rect, 1e-2f);
}

TEST_F(ConversionTest, ARectSeenEdgeOnHasNoPointForTheScreen) {
    RectTransform& rect = Element(AddCanvas());
    // Turned 90 degrees about X, the rect's plane runs along the view direction, so a screen
    // point's line has no single crossing with it.
    rect.GetTransform().SetLocalEulerAngles({90, 0, 0});
    EXPECT_FALSE(ScreenToLocalPoint(rect, {540, 960}).has_value());
}

TEST_F(ConversionTest, ARectBehindItsCameraHasNoPointForTheScreen) {
    Object& cameraObject = scene.CreateObject("Camera");
    // The other tests see a canvas at Z 0 from a camera at Z -10, so from Z 10 this one is behind.
    // The ray's line still crosses the plane, but at a negative distance, which must not count.
    cameraObject.GetTransform().SetPosition({0, 0, 10});
    Object& canvasObject = AddCanvas("WorldCanvas");
    auto& canvas = *canvasObject.GetComponent<Canvas>();
    canvas.Mode = CanvasMode::WorldSpace;
    canvas.WorldCamera = &cameraObject.AddComponent<Camera>();
    EXPECT_FALSE(ScreenToLocalPoint(Element(canvasObject), {540, 960}).has_value());
}

}  // namespace
