/*
 * Builds the triangle list for one UI image. ImageTriangles sends radial fills to AddRadial, which
 * fans triangles out from the centre. Other types become patches, each pairing an area with its
 * texture part: nine from Slices or one for the whole rect. Every patch is then cut to the fill
 * window and written as a quad. Positions and texture coordinates both grow to the right and
 * upwards, and cutting keeps the two in step.
 */
#include "engine/render/UiGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

// A rectangle of the rect and the part of the texture on it.
struct Patch {
    UiRect Area;
    UiRect Uv;
};

void AddQuad(std::vector<UiVertex>& out, const Patch& patch) {
    const Vec2 a = patch.Area.Min;
    const Vec2 b = patch.Area.Max();
    const Vec2 s = patch.Uv.Min;
    const Vec2 t = patch.Uv.Max();
    // Corners run bottom-left, top-left, top-right, bottom-right, so both triangles wind clockwise
    // with y up and share the diagonal from a to b.
    const std::array<UiVertex, 4> corners{
        {{a, s}, {{a.x, b.y}, {s.x, t.y}}, {b, t}, {{b.x, a.y}, {t.x, s.y}}}};
    for (const std::size_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.push_back(corners[i]);
}

std::vector<Patch> Slices(const UiRect& rect, const SpriteInfo& sprite) {
    // Borders in rect units are their pixels, shrunk in proportion when they would overlap.
    const Vec2 low(sprite.Border.x, sprite.Border.y);
    const Vec2 high(sprite.Border.z, sprite.Border.w);
    const Vec2 sum = low + high;
    // Each axis shrinks on its own. Borders of 20 and 20 in a rect 20 wide sum to 40, so the
    // factor is 0.5 and each side gets 10.
    const Vec2 shrink(sum.x > rect.Size.x && sum.x > 0 ? rect.Size.x / sum.x : 1,
                      sum.y > rect.Size.y && sum.y > 0 ? rect.Size.y / sum.y : 1);
    const std::array<Vec2, 4> at{rect.Min, rect.Min + low * shrink, rect.Max() - high * shrink,
                                 rect.Max()};
    // Texture cuts stay at the full border size even when the areas shrink, so the border art is
    // squeezed rather than cropped.
    const std::array<Vec2, 4> uv{Vec2(0), low / sprite.Size, Vec2(1) - high / sprite.Size, Vec2(1)};
    std::vector<Patch> patches;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Vec2 min(at[column].x, at[row].y);
            const Vec2 max(at[column + 1].x, at[row + 1].y);
            const Vec2 uvMin(uv[column].x, uv[row].y);
            const Vec2 uvMax(uv[column + 1].x, uv[row + 1].y);
            // Skips rows and columns without extent, such as those of a zero border or a middle
            // squeezed away. Cut divides by the area's size, so empty patches must not get
            // through.
            if (max.x > min.x && max.y > min.y)
                patches.push_back({{min, max - min}, {uvMin, uvMax - uvMin}});
        }
    }
    return patches;
}

// The part of the rect a horizontal or vertical fill shows.
UiRect FillWindow(const ImageDraw& image, const UiRect& rect) {
    UiRect shown = rect;
    const float f = image.FillAmount;
    if (image.Method == FillMethod::Horizontal) {
        shown.Size.x *= f;
        // Filling from the right keeps the right edge fixed and moves the left one. An amount
        // above 1 makes the window larger than the rect, which Cut then limits to the patch.
        if (image.Origin == FillOrigin::Right) shown.Min.x = rect.Max().x - shown.Size.x;
    } else {
        shown.Size.y *= f;
        if (image.Origin == FillOrigin::Top) shown.Min.y = rect.Max().y - shown.Size.y;
    }
    return shown;
}

// The patch cut to a window, its texture coordinates cut alike.
std::optional<Patch> Cut(const Patch& patch, const UiRect& window) {
    const UiRect area = patch.Area.Intersect(window);
    if (area.Size.x <= 0 || area.Size.y <= 0) return std::nullopt;
    const auto uvAt = [&](Vec2 p) {
        // Maps a point to the texture in proportion to its place in the patch: cutting an area
        // 0..100 with texture 0..1 to 0..25 leaves texture 0..0.25.
        return patch.Uv.Min + (p - patch.Area.Min) / patch.Area.Size * patch.Uv.Size;
    };
    const Vec2 uvMin = uvAt(area.Min);
    return Patch{area, {uvMin, uvAt(area.Max()) - uvMin}};
}

// Where a direction from the centre meets the edge of the square [-1, 1]^2.
Vec2 OnSquare(float radians) {
    const Vec2 d(std::cos(radians), std::sin(radians));
    // Scaling the larger component to 1 lands on the edge, so 45 degrees gives the corner (1, 1).
    // The divisor cannot be zero, as a unit vector has a component of at least 0.7 or so.
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

void AddRadial(std::vector<UiVertex>& out, const ImageDraw& image, const UiRect& rect) {
    // Angles grow anticlockwise from the right with y up, so a clockwise fill sweeps by a negative
    // amount.
    const float sweep = glm::two_pi<float>() * image.FillAmount * (image.Clockwise ? -1.0f : 1.0f);
    const float start = [&] {
        switch (image.Origin) {
            case FillOrigin::Right:
                return 0.0f;
            case FillOrigin::Top:
                return glm::half_pi<float>();
            case FillOrigin::Left:
                return glm::pi<float>();
            case FillOrigin::Bottom:
                break;
        }
        return -glm::half_pi<float>();
    }();
    // Angles along the sweep: its ends and every square corner between them, so the edge stays
    // straight.
    std::vector<float> angles{start};
    const float quarter = glm::half_pi<float>();
    const float step = sweep < 0 ? -quarter : quarter;
    // Finds the first corner in the sweep's direction; corners lie at odd multiples of 45 degrees.
    // From 0 degrees the floor gives -1, leading to -45 clockwise, or to 45 anticlockwise after
    // adding 1.
    float corner =
        (std::floor((start - quarter / 2) / quarter) + (sweep < 0 ? 0.0f : 1.0f)) * quarter +
        quarter / 2;
    // A clockwise half fill from the top starts at 90 degrees, picks up 45 and -45, and ends at
    // -90, giving three triangles.
    for (; sweep < 0 ? corner > start + sweep : corner < start + sweep; corner += step)
        if (corner != start) angles.push_back(corner);
    angles.push_back(start + sweep);

    const auto vertex = [&](Vec2 square) {
        // Angles are laid out on the square and then stretched with the rect, so on a wide rect
        // the 45 degree ray still hits the corner.
        const Vec2 uv = square * 0.5f + 0.5f;
        return UiVertex{rect.Min + uv * rect.Size, uv};
    };
    const UiVertex centre = vertex(Vec2(0));
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        // The winding of these triangles follows the sweep, so clockwise and anticlockwise fills
        // face opposite ways.
        out.push_back(centre);
        out.push_back(vertex(OnSquare(angles[i])));
        out.push_back(vertex(OnSquare(angles[i + 1])));
    }
}

}  // namespace

std::vector<UiVertex> ImageTriangles(const ImageDraw& image, const UiRect& rect,
                                     const SpriteInfo* sprite) {
    std::vector<UiVertex> out;
    // This applies to every type: even a Simple image draws nothing at a FillAmount of zero.
    if (image.FillAmount <= 0 || rect.Size.x <= 0 || rect.Size.y <= 0) return out;
    const bool fills = image.Type == ImageType::Filled || image.Type == ImageType::SlicedFilled;
    if (fills && image.Method == FillMethod::Radial360) {
        AddRadial(out, image, rect);
        return out;
    }
    const bool sliced =
        (image.Type == ImageType::Sliced || image.Type == ImageType::SlicedFilled) && sprite &&
        sprite->Border != Vec4(0);
    const std::vector<Patch> patches =
        sliced ? Slices(rect, *sprite) : std::vector<Patch>{{rect, {Vec2(0), Vec2(1)}}};
    // Types that do not fill use the whole rect as their window, so the cut leaves their patches
    // whole.
    const UiRect window = fills ? FillWindow(image, rect) : rect;
    for (const Patch& patch : patches)
        if (const std::optional<Patch> shown = Cut(patch, window)) AddQuad(out, *shown);
    return out;
}

}  // namespace Engine
