/*
 * Turns inside tests into anti-aliased pixels and converts those to and from PNG files. Shapes are
 * closures that own copies of their parameters, so they can be nested and outlive the call that
 * made them. Fills walk the whole canvas, measure or look up a coverage for each pixel and blend
 * it into a premultiplied float buffer. Only Bytes turns that buffer into straight 8-bit colour,
 * and both Save and Matches go through it, so a written picture and a comparison use the same
 * rounding.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

namespace SpriteTool {
namespace {
constexpr int Samples = 4;
}

Raster::Raster(int width, int height)
    : m_Width(width),
      m_Height(height),
      m_Pixels(static_cast<std::size_t>(width * height), {0, 0, 0, 0}) {}

// Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel on each axis. A vertical edge at x =
// 10.5 takes two of four columns in pixel 10, so 8 of 16 samples give 0.5.
float Raster::Coverage(const Shape& shape, int x, int y) const {
    int inside = 0;
    for (int j = 0; j < Samples; ++j)
        for (int i = 0; i < Samples; ++i)
            inside += shape(static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / Samples,
                            static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / Samples);
    return static_cast<float>(inside) / (Samples * Samples);
}

// The incoming colour is straight and the stored one premultiplied, which is why alpha uses the
// same formula as the colours. White at coverage 0.5 on an empty pixel stores 0.5 in all four
// channels. The position is not checked, so callers must stay on the canvas.
void Raster::Blend(int x, int y, Colour colour, float coverage) {
    Colour& pixel = m_Pixels[static_cast<std::size_t>(y * m_Width + x)];
    const float a = colour.A * coverage;
    pixel.R = colour.R * a + pixel.R * (1 - a);
    pixel.G = colour.G * a + pixel.G * (1 - a);
    pixel.B = colour.B * a + pixel.B * (1 - a);
    pixel.A = a + pixel.A * (1 - a);
}

void Raster::Fill(const Shape& shape, Colour colour) {
    Fill(shape, [colour](float, float) { return colour; });
}

void Raster::Fill(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            if (const float c = Coverage(shape, x, y); c > 0)
                Blend(x, y, paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), c);
}

// The mask is indexed with the raster's own width, so it must hold width * height bytes.
void Raster::FillMask(const std::vector<uint8_t>& mask, Colour colour) {
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            if (const uint8_t c = mask[static_cast<std::size_t>(y * m_Width + x)]; c > 0)
                Blend(x, y, colour, static_cast<float>(c) / 255.0f);
}

void Raster::Cut(const Shape& shape) {
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            const float keep = 1 - Coverage(shape, x, y);
            Colour& pixel = m_Pixels[static_cast<std::size_t>(y * m_Width + x)];
            // All four channels shrink together, which in premultiplied form fades the pixel
            // without changing its hue.
            pixel = {pixel.R * keep, pixel.G * keep, pixel.B * keep, pixel.A * keep};
        }
}

std::vector<uint8_t> Raster::Bytes() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(m_Pixels.size() * 4);
    const auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (const Colour& p : m_Pixels) {
        // Back from premultiplied: the PNG holds straight alpha.
        const float a = p.A > 0 ? p.A : 1;
        // Dividing by 1 where alpha is zero avoids 0 / 0 and writes four zero bytes.
        bytes.insert(bytes.end(), {byte(p.R / a), byte(p.G / a), byte(p.B / a), byte(p.A)});
    }
    return bytes;
}

void Raster::Save(const std::filesystem::path& file) const {
    const std::vector<uint8_t> bytes = Bytes();
    std::filesystem::create_directories(file.parent_path());
    if (!stbi_write_png(file.string().c_str(), m_Width, m_Height, 4, bytes.data(), m_Width * 4))
        throw std::runtime_error("cannot write " + file.string());
}

bool Raster::Matches(const std::filesystem::path& file, int tolerance) const {
    int width = 0, height = 0, channels = 0;
    uint8_t* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (!pixels) return false;
    const std::vector<uint8_t> expected = Bytes();
    // The size check must come first: `same` guards the loop, which would otherwise read past a
    // smaller picture.
    bool same = width == m_Width && height == m_Height;
    for (std::size_t i = 0; same && i < expected.size(); ++i)
        same = std::abs(static_cast<int>(pixels[i]) - static_cast<int>(expected[i])) <= tolerance;
    stbi_image_free(pixels);
    return same;
}

Shape Circle(float cx, float cy, float radius) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) <= radius; };
}

Shape Ring(float cx, float cy, float radius, float thickness) {
    return [=](float x, float y) {
        return std::abs(std::hypot(x - cx, y - cy) - radius) <= thickness / 2;
    };
}

Shape RoundedRect(float left, float top, float width, float height, float corner) {
    return [=](float x, float y) {
        // qx and qy measure how far the point lies beyond an inner rectangle shrunk by `corner`,
        // so only the corners are rounded. For a 96-pixel square at the origin with corner 30, (3,
        // 3) gives 27 and 27, a distance of 38.2, and is outside; (3, 48) gives 27 and 0 and is
        // inside.
        const float qx = std::max(std::abs(x - (left + width / 2)) - (width / 2 - corner), 0.0f);
        const float qy = std::max(std::abs(y - (top + height / 2)) - (height / 2 - corner), 0.0f);
        return x >= left && x <= left + width && y >= top && y <= top + height &&
               std::hypot(qx, qy) <= corner;
    };
}

Shape Segment(float x0, float y0, float x1, float y1, float thickness) {
    return [=](float x, float y) {
        const float dx = x1 - x0, dy = y1 - y0;
        const float lengthSquared = dx * dx + dy * dy;
        // t is the nearest point's position along the line; clamping it makes the round ends. A
        // zero-length line keeps t at 0 and becomes a disc.
        const float t =
            lengthSquared > 0
                ? std::clamp(((x - x0) * dx + (y - y0) * dy) / lengthSquared, 0.0f, 1.0f)
                : 0;
        return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= thickness / 2;
    };
}

Shape Polygon(std::vector<std::pair<float, float>> points) {
    return [points = std::move(points)](float x, float y) {
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [x0, y0] = points[j];
            const auto [x1, y1] = points[i];
            // Counts the edges crossed to the right of the point. Comparing both ends with the
            // same strict test counts a shared corner once and skips horizontal edges, so y1 - y0
            // is never zero in the division.
            if ((y0 > y) != (y1 > y) && x < x0 + (y - y0) * (x1 - x0) / (y1 - y0)) inside = !inside;
        }
        return inside;
    };
}

Shape RingArc(float cx, float cy, float radius, float thickness, float halfAngle) {
    // ex is a coordinate but ey only an offset from cy, because the two end caps lie above and
    // below the axis.
    const float ex = cx + radius * std::cos(halfAngle), ey = radius * std::sin(halfAngle);
    const Shape arc = [=](float x, float y) {
        return std::abs(std::atan2(y - cy, x - cx)) <= halfAngle &&
               std::abs(std::hypot(x - cx, y - cy) - radius) <= thickness / 2;
    };
    return Union({arc, Circle(ex, cy - ey, thickness / 2), Circle(ex, cy + ey, thickness / 2)});
}

Shape Star(float cx, float cy, float outer, float inner) {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting at -90 degrees, which is up because y grows
        // downwards.
        const float a =
            -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        const float r = i % 2 == 0 ? outer : inner;
        points.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return Polygon(std::move(points));
}

Shape Gear(float cx, float cy, float outer, float inner, int teeth, float hole) {
    const Shape wheel = [=](float x, float y) {
        const float tooth =
            0.5f + 0.5f * std::cos(static_cast<float>(teeth) * std::atan2(y - cy, x - cx));
        // Flattens the cosine wave into teeth: below 0.35 the radius is `inner`, above about 0.68
        // it is `outer`, with a slope between.
        const float radius = inner + (outer - inner) * std::clamp((tooth - 0.35f) * 3, 0.0f, 1.0f);
        return std::hypot(x - cx, y - cy) <= radius;
    };
    return Minus(wheel, Circle(cx, cy, hole));
}

Shape Union(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](float x, float y) {
        return std::ranges::any_of(shapes, [&](const Shape& s) { return s(x, y); });
    };
}

Shape Minus(Shape shape, Shape hole) {
    return [=](float x, float y) { return shape(x, y) && !hole(x, y); };
}

Shape Intersect(Shape a, Shape b) {
    return [=](float x, float y) { return a(x, y) && b(x, y); };
}

Paint Vertical(Colour top, Colour bottom, float y0, float y1) {
    return [=](float, float y) {
        // y0 and y1 must differ, as their difference is the divisor.
        const float t = std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f);
        return Colour{top.R + (bottom.R - top.R) * t, top.G + (bottom.G - top.G) * t,
                      top.B + (bottom.B - top.B) * t, top.A + (bottom.A - top.A) * t};
    };
}

}  // namespace SpriteTool
