/*
 * Checks the triangles ImageTriangles makes for simple, filled and sliced images. The result is a
 * flat list with three vertices to a triangle and six to a quad, so tests count vertices, add up
 * areas and take bounding boxes of positions and texture coordinates. Both have y running upwards,
 * and a UiRect is its lower-left corner and its size. A bounding box cannot show a gap or an
 * overlap, which is why several cases check the area as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/UiGeometry.h"

namespace RenderTest {
namespace {

using Engine::FillMethod;
using Engine::FillOrigin;
using Engine::ImageDraw;
using Engine::ImageType;
using Engine::UiRect;
using Engine::UiVertex;
using Engine::Vec2;

// Centred on the origin: x runs from -100 to 100, y from -50 to 50, and the area is 20000.
const UiRect Rect{{-100, -50}, {200, 100}};

float Area(const std::vector<UiVertex>& triangles) {
    float area = 0;
    // Adding to i instead of subtracting from the size keeps the unsigned arithmetic from wrapping
    // on an empty list.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i + 1].Position - triangles[i].Position;
        const Vec2 b = triangles[i + 2].Position - triangles[i].Position;
        // Half the cross product of two edges. The absolute value makes the winding irrelevant and
        // lets overlapping triangles add up, so an overlap shows as too large an area.
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

// The member pointer chooses between the box of the positions and that of the texture coordinates.
// The list must not be empty, or the start values would come back as a box of negative size.
UiRect Bounds(const std::vector<UiVertex>& triangles, Vec2 UiVertex::*member) {
    Vec2 low(1e9f);
    Vec2 high(-1e9f);
    for (const UiVertex& v : triangles) {
        low = glm::min(low, v.*member);
        high = glm::max(high, v.*member);
    }
    return {low, high - low};
}

// Allows for rounding where an exact comparison of floats would be too strict.
void ExpectNear(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(glm::distance(actual.Min, expected.Min), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(actual.Size, expected.Size), 0, 1e-3f);
}

ImageDraw Filled(ImageType type, FillMethod method, FillOrigin origin, float amount) {
    return {"", type, method, origin, true, amount};
}

Engine::SpriteInfo Sprite() {
    // A 64 x 32 picture with borders of 10 at the left and right and 8 at the bottom and top.
    return {"panel.png", {64, 32}, {10, 8, 10, 8}, {}};
}

TEST(UiGeometryTest, ASimpleImageIsOneQuadWithTheWholeSprite) {
    const auto triangles = Engine::ImageTriangles({}, Rect, nullptr);
    ASSERT_EQ(triangles.size(), 6u);
    EXPECT_EQ(Bounds(triangles, &UiVertex::Position), Rect);
    EXPECT_EQ(Bounds(triangles, &UiVertex::Uv), (UiRect{Vec2(0), Vec2(1)}));
}

TEST(UiGeometryTest, AHorizontalFillShowsItsShareFromTheOriginEdge) {
    const auto left = Engine::ImageTriangles(
        Filled(ImageType::Filled, FillMethod::Horizontal, FillOrigin::Left, 0.25f), Rect, nullptr);
    // A quarter of 200 is 50. The texture coordinates shrink by the same share, so the picture is
    // cut off and not squeezed.
    EXPECT_EQ(Bounds(left, &UiVertex::Position), (UiRect{{-100, -50}, {50, 100}}));
    EXPECT_EQ(Bounds(left, &UiVertex::Uv), (UiRect{{0, 0}, {0.25f, 1}}));

    const auto top = Engine::ImageTriangles(
        Filled(ImageType::Filled, FillMethod::Vertical, FillOrigin::Top, 0.5f), Rect, nullptr);
    // The upper half stays, so y starts at 0 and the texture at 0.5.
    EXPECT_EQ(Bounds(top, &UiVertex::Position), (UiRect{{-100, 0}, {200, 50}}));
    EXPECT_EQ(Bounds(top, &UiVertex::Uv), (UiRect{{0, 0.5f}, {1, 0.5f}}));

    // An amount of 0 gives no triangles at all, not a quad without width.
    EXPECT_TRUE(
        Engine::ImageTriangles(
            Filled(ImageType::Filled, FillMethod::Horizontal, FillOrigin::Left, 0), Rect, nullptr)
            .empty());
}

TEST(UiGeometryTest, ARadialFillCoversItsShareOfTheRect) {
    for (const float amount : {0.1f, 0.3f, 0.5f, 0.8f, 1.0f}) {
        for (const FillOrigin origin :
             {FillOrigin::Bottom, FillOrigin::Right, FillOrigin::Top, FillOrigin::Left}) {
            const auto triangles = Engine::ImageTriangles(
                Filled(ImageType::Filled, FillMethod::Radial360, origin, amount), Rect, nullptr);
            // A sweep round the centre of a rect covers area in proportion to the angle only
            // at the quarter marks; those are what is exact in general.
            if (std::fmod(amount, 0.25f) < 1e-6f || amount == 1.0f) {
                // Of the amounts above, 0.5 and 1 get here and must cover 10000 and 20000. The
                // others are held only to the upper bound below.
                EXPECT_NEAR(Area(triangles), amount * 200 * 100, 1) << amount;
            }
            EXPECT_LE(Area(triangles), 200 * 100 + 1);
        }
    }
}

TEST(UiGeometryTest, AClockwiseSweepFromTheBottomReachesTheLeftFirst) {
    const auto quarter = Engine::ImageTriangles(
        Filled(ImageType::Filled, FillMethod::Radial360, FillOrigin::Bottom, 0.25f), Rect, nullptr);
    // From the middle of the bottom edge to the middle of the left edge the sweep covers the
    // lower-left quarter: x from -100 to 0 and y from -50 to 0.
    ExpectNear(Bounds(quarter, &UiVertex::Position), {{-100, -50}, {100, 50}});
    EXPECT_NEAR(Area(quarter), 200 * 100 / 4.0f, 1e-2f);
}

TEST(UiGeometryTest, SlicingKeepsTheBordersAndStretchesTheMiddle) {
    const Engine::SpriteInfo sprite = Sprite();
    const auto triangles = Engine::ImageTriangles({"", ImageType::Sliced}, Rect, &sprite);
    // Three columns by three rows of patches, each a quad. The lower-left patch comes first in the
    // list, which the corner check below relies on.
    ASSERT_EQ(triangles.size(), 9u * 6u);
    EXPECT_NEAR(Area(triangles), 200 * 100, 1e-2f);
    // The lower-left corner patch: 10 x 8 rect units showing 10 x 8 sprite pixels.
    const std::vector<UiVertex> corner(triangles.begin(), triangles.begin() + 6);
    EXPECT_EQ(Bounds(corner, &UiVertex::Position), (UiRect{{-100, -50}, {10, 8}}));
    EXPECT_EQ(Bounds(corner, &UiVertex::Uv), (UiRect{{0, 0}, {10.0f / 64, 8.0f / 32}}));
}

TEST(UiGeometryTest, BordersShrinkTogetherInARectTooSmallForThem) {
    const Engine::SpriteInfo sprite = Sprite();
    const UiRect small{{0, 0}, {10, 100}};
    const auto triangles = Engine::ImageTriangles({"", ImageType::Sliced}, small, &sprite);
    EXPECT_EQ(Bounds(triangles, &UiVertex::Position), small);
    const std::vector<UiVertex> corner(triangles.begin(), triangles.begin() + 6);
    // The side borders want 10 + 10 in a width of 10, so both are halved to 5. The height of 100
    // has room for 8 + 8, so the 8 stays.
    EXPECT_EQ(Bounds(corner, &UiVertex::Position).Size, Vec2(5, 8));
}

TEST(UiGeometryTest, ASlicedFillCutsTheSlicesAtItsShare) {
    const Engine::SpriteInfo sprite = Sprite();
    const auto triangles = Engine::ImageTriangles(
        Filled(ImageType::SlicedFilled, FillMethod::Horizontal, FillOrigin::Right, 0.5f), Rect,
        &sprite);
    // Filling from the right keeps x from 0 to 100.
    EXPECT_EQ(Bounds(triangles, &UiVertex::Position), (UiRect{{0, -50}, {100, 100}}));
    EXPECT_NEAR(Area(triangles), 100 * 100, 1e-2f);
    // The right-hand border keeps its sprite pixels.
    EXPECT_EQ(Bounds(triangles, &UiVertex::Uv).Max().x, 1);
    // The cut at x = 0 runs through the middle column, so two columns of three patches are left.
    EXPECT_EQ(triangles.size(), 6u * 6u);
}

TEST(UiGeometryTest, SlicedTypesWithoutBordersDrawUnsliced) {
    // Without a sprite there are no borders to slice by, and one quad remains.
    const auto triangles = Engine::ImageTriangles({"", ImageType::Sliced}, Rect, nullptr);
    EXPECT_EQ(triangles.size(), 6u);
}

}  // namespace
}  // namespace RenderTest
