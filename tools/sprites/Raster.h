#pragma once
// A small RGBA canvas that paints shapes with smooth edges: each pixel is
// sampled on a 4 x 4 grid and takes the share of samples inside the shape.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace SpriteTool {

struct Colour {
    float R = 1, G = 1, B = 1, A = 1;
};

// Inside test in pixel coordinates, y down from the top-left corner.
using Shape = std::function<bool(float x, float y)>;
// The colour a fill lays at a point, for gradients.
using Paint = std::function<Colour(float x, float y)>;

class Raster {
public:
    Raster(int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    // Paints the colour over what is there, by coverage.
    void Fill(const Shape& shape, Colour colour);
    // The same with a colour that varies over the picture, taken at each pixel's centre.
    void Fill(const Shape& shape, const Paint& paint);
    // Paints a coverage mask (0..255 per pixel, the raster's size) in one colour.
    void FillMask(const std::vector<uint8_t>& mask, Colour colour);
    // Clears what the shape covers back to transparent.
    void Cut(const Shape& shape);

    // 8-bit straight-alpha RGBA, row by row from the top.
    std::vector<uint8_t> Bytes() const;
    // Writes an 8-bit RGBA PNG; throws std::runtime_error when it cannot.
    void Save(const std::filesystem::path& file) const;
    // Whether the PNG file holds this picture, each channel within `tolerance`.
    bool Matches(const std::filesystem::path& file, int tolerance) const;

private:
    float Coverage(const Shape& shape, int x, int y) const;
    void Blend(int x, int y, Colour colour, float coverage);

    int m_Width;
    int m_Height;
    std::vector<Colour> m_Pixels;  // premultiplied
};

// Shapes, in pixels.
Shape Circle(float cx, float cy, float radius);
Shape Ring(float cx, float cy, float radius, float thickness);
Shape RoundedRect(float x, float y, float width, float height, float corner);
// A line with round ends.
Shape Segment(float x0, float y0, float x1, float y1, float thickness);
// A closed outline, by the even-odd rule.
Shape Polygon(std::vector<std::pair<float, float>> points);
// A ring opening to the right, within `halfAngle` radians of the x axis, with round ends.
Shape RingArc(float cx, float cy, float radius, float thickness, float halfAngle);
// Five points, the first straight up.
Shape Star(float cx, float cy, float outer, float inner);
// A toothed wheel with a round hole in the middle.
Shape Gear(float cx, float cy, float outer, float inner, int teeth, float hole);
Shape Union(std::vector<Shape> shapes);
Shape Minus(Shape shape, Shape hole);
Shape Intersect(Shape a, Shape b);

// From `top` at y0 to `bottom` at y1, constant beyond.
Paint Vertical(Colour top, Colour bottom, float y0, float y1);

}  // namespace SpriteTool
