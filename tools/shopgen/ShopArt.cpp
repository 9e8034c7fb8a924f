/*
 * Draws the shop's pictures in code: thumbnails of guns and characters, the coin and the
 * crosshairs. Shapes and paints are functions of a pixel position, which a raster fills one over
 * another, so the order of the fills decides what stays visible. A thumbnail starts with the rim
 * of the whole figure, then gets its parts in the palette's colours, the main one carrying the
 * look's pattern. Crosshairs take a wide shadow first and thinner white lines on top.
 */
#include "ShopArt.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace ShopTool {
namespace {

using SpriteTool::Circle;
using SpriteTool::Colour;
using SpriteTool::Paint;
using SpriteTool::Polygon;
using SpriteTool::Raster;
using SpriteTool::RoundedRect;
using SpriteTool::Segment;
using SpriteTool::Shape;
using SpriteTool::Union;

// The figures' coordinates are written for a 160-pixel square, so changing this alone moves the
// edges of the picture without scaling what is drawn.
constexpr int Size = 160;
constexpr Colour Outline{0.05f, 0.05f, 0.08f, 0.85f};

Colour ToColour(Rgb c, float a = 1) {
    return {c.R, c.G, c.B, a};
}

// Linear blend: t = 0 gives `a`, t = 1 gives `b`. It does not clamp, so callers keep t within 0 to
// 1.
Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

// The main colour with the look's marks in the second colour.
Paint Marked(const Palette& p) {
    // The palette is captured by value, so the paint does not depend on the caller's palette
    // staying alive. In each case t is the share of the second colour.
    return [p](float x, float y) {
        float t = 0;
        switch (p.Marks) {
            case Pattern::Plain:
                break;
            case Pattern::Stripes:
                // Slanted stripes, 7 pixels of every 22 along a row; each row down shifts them 0.6
                // to the left. At (20, 10) the sum is 26, the remainder 4, so the second colour
                // shows.
                t = std::fmod(x + y * 0.6f, 22.0f) < 7 ? 1.0f : 0.0f;
                break;
            case Pattern::Camo: {
                // Two waves of different lengths add up to irregular patches. The sum lies between
                // -1.8 and 1.8, and a higher threshold shrinks the patches of the second colour.
                // At (0, 0) it is about 0.77, above the threshold.
                const float n = std::sin(x * 0.11f) * std::cos(y * 0.13f) +
                                std::sin((x + y) * 0.07f + 1.3f) * 0.8f;
                t = n > 0.35f ? 1.0f : 0.0f;
                break;
            }
            case Pattern::Dots: {
                // Measures from the centre of a 16-pixel cell; 12 is the squared radius, so a dot
                // is about 3.5 pixels in radius.
                const float dx = std::fmod(x, 16.0f) - 8, dy = std::fmod(y, 16.0f) - 8;
                t = dx * dx + dy * dy < 12 ? 1.0f : 0.0f;
                break;
            }
            case Pattern::Checks:
                // Squares of 12 pixels. (15, 5) lies in column 1, row 0, an odd sum, and gets 55%
                // of the second colour; (30, 5) lies in column 2 and stays plain.
                t = (static_cast<int>(x / 12) + static_cast<int>(y / 12)) % 2 ? 0.55f : 0.0f;
                break;
            case Pattern::Bands:
                // Soft horizontal bands about 18 rows apart. The wave runs from 0 to 1 and is then
                // scaled, so the second colour never passes 60%.
                t = 0.5f + 0.5f * std::sin(y * 0.35f);
                t *= 0.6f;
                break;
        }
        return ToColour(Mix(p.Main, p.Second, t));
    };
}

void Part(Raster& r, const Shape& shape, const Paint& paint) {
    r.Fill(shape, paint);
}
void Part(Raster& r, const Shape& shape, Rgb colour) {
    r.Fill(shape, ToColour(colour));
}

// Asking the original at x - dx moves the picture by +dx. The shape is copied into the result,
// which can therefore outlive the argument.
Shape Shifted(const Shape& shape, float dx, float dy) {
    return [shape, dx, dy](float x, float y) { return shape(x - dx, y - dy); };
}

// The figure grown by `by` pixels in eight directions.
Shape Grown(const std::vector<Shape>& body, float by) {
    std::vector<Shape> copies;
    // One copy of each part every 45 degrees. The unshifted parts are not added, as callers paint
    // the figure itself over the result.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
        for (const Shape& s : body)
            copies.push_back(Shifted(s, by * std::cos(a), by * std::sin(a)));
    }
    return Union(copies);
}

// A dark rim round the figure, inside a coloured halo for neon looks.
void Rim(Raster& r, const Palette& p, const std::vector<Shape>& body) {
    // The halo reaches 7 pixels out and the rim covers the inner 3, which leaves a coloured band
    // of about 4.
    if (p.Surface == Finish::Neon) r.Fill(Grown(body, 7), ToColour(p.Main, 0.45f));
    r.Fill(Grown(body, 3), Outline);
}

Shape Box(float x, float y, float w, float h, float corner = 3) {
    return RoundedRect(x, y, w, h, corner);
}

// The widest gun, the Sniper, ends at x = 108 + 46 = 154, so its 3-pixel rim still fits in the
// 160-pixel picture. Keep that room when adding or moving parts.
Raster Gun(Figure figure, const Palette& p) {
    Raster r(Size, Size);
    std::vector<Shape> body, second, trim;
    switch (figure) {
        case Figure::Sniper:
            body = {Box(40, 70, 70, 18)};
            second = {Polygon({{10, 72}, {42, 72}, {42, 96}, {14, 104}})};
            trim = {Box(108, 75, 46, 6, 2), Box(58, 56, 40, 10, 4)};
            break;
        case Figure::M4:
            body = {Box(44, 66, 60, 22), Box(70, 86, 12, 28, 3)};
            second = {Box(12, 70, 34, 16)};
            trim = {Box(102, 72, 48, 7, 2), Box(56, 56, 34, 10, 4)};
            break;
        case Figure::Minigun:
            body = {Box(30, 60, 56, 40, 8)};
            second = {Box(44, 98, 18, 26)};
            trim = {Box(84, 62, 64, 8, 3), Box(84, 76, 64, 8, 3), Box(84, 90, 64, 8, 3)};
            break;
        case Figure::Rocket:
            body = {Box(16, 64, 118, 26, 10)};
            second = {Box(60, 88, 16, 26)};
            trim = {Polygon({{134, 62}, {152, 77}, {134, 92}}), Box(54, 52, 26, 12, 4)};
            break;
        case Figure::AirStrike:
            body = {Box(50, 50, 60, 84, 10)};
            second = {Box(60, 62, 40, 30, 4)};
            trim = {Box(92, 18, 7, 34, 3), Circle(80, 112, 9)};
            break;
        case Figure::Shotgun:
            body = {Box(44, 68, 52, 18)};
            second = {Polygon({{10, 72}, {46, 70}, {46, 92}, {14, 102}}), Box(100, 86, 32, 9, 4)};
            trim = {Box(94, 72, 56, 8, 2)};
            break;
        default:
            // Thumbnail sends every figure it does not list as a character here, so a new kind
            // needs a case in one of the two switches.
            throw std::logic_error("not a gun figure");
    }
    // The rim is made from all parts together and painted first. Rimming part by part would draw
    // dark lines across neighbours already painted.
    std::vector<Shape> all = body;
    all.insert(all.end(), second.begin(), second.end());
    all.insert(all.end(), trim.begin(), trim.end());
    Rim(r, p, all);
    // The pattern depends on the position in the picture, not in the part, so it runs on unbroken
    // from one body box to the next.
    for (const Shape& s : body) Part(r, s, Marked(p));
    for (const Shape& s : second) Part(r, s, p.Second);
    for (const Shape& s : trim) Part(r, s, p.Trim);
    return r;
}

// All characters share one build centred on x = 80, the boss with a wider torso and a larger head.
// The figure's own mark, such as headgear, goes on after the body.
Raster Character(Figure figure, const Palette& p) {
    Raster r(Size, Size);
    const bool boss = figure == Figure::Boss;
    const float w = boss ? 70 : 54;
    const float x = 80 - w / 2;
    const Shape head = Circle(80, boss ? 38 : 40, boss ? 24 : 20);
    const Shape torso = Box(x, 62, w, 52, 10);
    // For w = 54 the legs span 57 to 78 and 82 to 103, leaving a 4-pixel gap about the centre
    // line.
    const Shape legs =
        Union({Box(x + 4, 112, w / 2 - 6, 40, 5), Box(80 + 2, 112, w / 2 - 6, 40, 5)});
    const Shape arms = Union({Box(x - 14, 66, 14, 44, 6), Box(x + w, 66, 14, 44, 6)});
    Rim(r, p, {head, torso, legs, arms});
    // The legs start at 112 and the torso ends at 114, so the torso has to come second to cover
    // their tops.
    Part(r, legs, p.Second);
    Part(r, torso, Marked(p));
    Part(r, arms, p.Skin);
    Part(r, head, p.Skin);
    switch (figure) {
        case Figure::Hostage:
            Part(r, Box(60, 18, 40, 14, 7), p.Trim);
            break;
        case Figure::Baseball:
            Part(r, Union({Box(60, 18, 40, 16, 8), Box(90, 28, 24, 6, 3)}), p.Trim);
            break;
        case Figure::Football:
            Part(r, Box(58, 16, 44, 30, 14), p.Trim);
            break;
        case Figure::Bomber:
            // Four bars, 12 apart and 8 wide: from x = 53 they start at 59, 71, 83 and 95, and the
            // last ends at 103, inside the torso's edge at 107.
            for (int i = 0; i < 4; ++i) Part(r, Box(x + 6 + i * 12.0f, 70, 8, 30, 3), p.Trim);
            break;
        default:
            break;
    }
    // Eyes, so a face reads at a glance.
    const Colour eye =
        figure == Figure::Hostage ? Colour{0.1f, 0.1f, 0.12f, 1} : Colour{0.95f, 0.9f, 0.3f, 1};
    // Painted last, since the Football headgear covers rows 16 to 46 and would hide eyes at row
    // 41.
    r.Fill(Union({Circle(72, boss ? 38 : 41, 3.5f), Circle(88, boss ? 38 : 41, 3.5f)}), eye);
    return r;
}

}  // namespace

Raster Thumbnail(Figure figure, const Palette& palette) {
    switch (figure) {
        case Figure::Hostage:
        case Figure::Basic:
        case Figure::Baseball:
        case Figure::Football:
        case Figure::Boss:
        case Figure::Bomber:
            return Character(figure, palette);
        default:
            return Gun(figure, palette);
    }
}

// Discs go from large to small, each covering the middle of the one before: radii 30 and 26 leave
// a 4-pixel darker edge.
Raster Coin() {
    Raster r(64, 64);
    r.Fill(Circle(32, 32, 30), Colour{0.72f, 0.45f, 0.05f, 1});
    r.Fill(Circle(32, 32, 26), Colour{1.0f, 0.8f, 0.2f, 1});
    r.Fill(SpriteTool::Ring(32, 32, 18, 4), Colour{0.85f, 0.58f, 0.1f, 1});
    return r;
}

Raster CrosshairShape(const std::string& shape) {
    Raster r(256, 256);
    const Colour white{1, 1, 1, 1};
    const Colour shadow{0, 0, 0, 0.5f};
    // Each set is merged into one shape before it is filled. Filling the half-transparent shadows
    // one by one would darken the places where they overlap.
    const auto draw = [&](const std::vector<Shape>& shadows, const std::vector<Shape>& lines) {
        r.Fill(Union(shadows), shadow);
        r.Fill(Union(lines), white);
    };
    if (shape == "Dot") {
        draw({Circle(128, 128, 22), SpriteTool::Ring(128, 128, 70, 14)},
             {Circle(128, 128, 16), SpriteTool::Ring(128, 128, 70, 7)});
    } else if (shape == "Chevron") {
        // Both passes use the same centre lines and differ only in thickness, so the 16-wide
        // shadow shows evenly on both sides of the 8-wide line. Diamond and Crossbow work the same
        // way.
        const auto chevron = [](float t) {
            return std::vector<Shape>{Segment(88, 150, 128, 112, t), Segment(128, 112, 168, 150, t),
                                      Circle(128, 88, t * 0.9f)};
        };
        draw(chevron(16), chevron(8));
    } else if (shape == "Diamond") {
        const auto diamond = [](float t) {
            return std::vector<Shape>{Segment(128, 48, 208, 128, t), Segment(208, 128, 128, 208, t),
                                      Segment(128, 208, 48, 128, t), Segment(48, 128, 128, 48, t),
                                      Circle(128, 128, t * 0.7f)};
        };
        draw(diamond(16), diamond(8));
    } else if (shape == "Star") {
        // The white star is an outline, a star with a smaller one cut out of it, while the shadow
        // is a full star, so the middle stays shaded.
        draw({SpriteTool::Star(128, 128, 60, 26)},
             {SpriteTool::Minus(SpriteTool::Star(128, 128, 54, 22),
                                SpriteTool::Star(128, 128, 40, 15))});
    } else if (shape == "Crossbow") {
        const auto bow = [](float t) {
            return std::vector<Shape>{SpriteTool::RingArc(128, 128, 80, t, 0.7f),
                                      Segment(40, 128, 216, 128, t), Segment(128, 60, 128, 196, t)};
        };
        draw(bow(14), bow(7));
    } else {
        // Names are matched exactly, including case; an unknown one throws rather than giving an
        // empty picture.
        throw std::invalid_argument("no crosshair shape " + shape);
    }
    return r;
}

}  // namespace ShopTool
