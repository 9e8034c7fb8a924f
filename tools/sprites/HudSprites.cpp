/*
 * Draws the pictures of the heads-up display from simple shapes, in pixel coordinates on canvases
 * of fixed size, with y growing downwards. Small functions each return a finished raster, and
 * HudSprites collects them under their names. The two arrows come from a font file instead, so
 * that file must be readable before anything is made. Within a drawing the order of fills matters,
 * as later ones land on top of earlier ones.
 */
#include "Sprites.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include <stb_truetype.h>

#include "Raster.h"

namespace SpriteTool {
namespace {

namespace fs = std::filesystem;

constexpr Colour White{1, 1, 1, 1};
constexpr Colour Black{0, 0, 0, 1};
constexpr Colour Shadow{0, 0, 0, 0.55f};
constexpr Colour Brass{0.93f, 0.72f, 0.3f, 1};
constexpr Colour Copper{0.8f, 0.45f, 0.2f, 1};

// A soft dark outline under white lines, so they read on any background.
void Crosshair(Raster& raster, const std::vector<Shape>& shadows, const std::vector<Shape>& lines) {
    // All shadows go down as one shape, so the half-clear black is not laid twice where strokes
    // cross, and they go first so the white stays on top.
    raster.Fill(Union(shadows), Shadow);
    raster.Fill(Union(lines), White);
}

// Four strokes round the centre, leaving a gap of `gap` pixels.
std::vector<Shape> Ticks(float c, float gap, float length, float width) {
    // Gap and length are measured outwards from the centre: with c 128, gap 18 and length 60, the
    // right stroke runs from 146 to 206.
    return {Segment(c - gap - length, c, c - gap, c, width),
            Segment(c + gap, c, c + gap + length, c, width),
            Segment(c, c - gap - length, c, c - gap, width),
            Segment(c, c + gap, c, c + gap + length, width)};
}

Raster CrossCrosshair() {
    Raster r(256, 256);
    // The same strokes at twice the width make the shadow, which therefore shows as an even edge
    // along the white.
    Crosshair(r, Ticks(128, 18, 60, 14), Ticks(128, 18, 60, 7));
    r.Fill(Circle(128, 128, 5), White);
    return r;
}

Raster CircleCrosshair() {
    Raster r(256, 256);
    // The ticks begin at 86, just outside the ring's radius of 80, and end at 116, which keeps
    // them inside the canvas's half width of 128.
    std::vector<Shape> shadow = Ticks(128, 86, 30, 14);
    std::vector<Shape> lines = Ticks(128, 86, 30, 7);
    shadow.push_back(Ring(128, 128, 80, 12));
    lines.push_back(Ring(128, 128, 80, 5));
    Crosshair(r, shadow, lines);
    r.Fill(Circle(128, 128, 6), White);
    return r;
}

Raster BracketCrosshair() {
    Raster r(256, 256);
    std::vector<Shape> shadow, lines;
    for (const float sx : {-1.0f, 1.0f})
        for (const float sy : {-1.0f, 1.0f}) {
            // The signs pick a corner, and subtracting them below turns both strokes back towards
            // the middle. For -1, -1 the corner is (38, 58), with strokes to (72, 58) and (38,
            // 86).
            const float x = 128 + sx * 90, y = 128 + sy * 70;
            // The lists are passed as pointers because the braces copy their contents; copied
            // vectors would take the strokes and leave the outer ones empty.
            for (const auto& [width, list] : {std::pair{14.0f, &shadow}, std::pair{7.0f, &lines}}) {
                list->push_back(Segment(x, y, x - sx * 34, y, width));
                list->push_back(Segment(x, y, x, y - sy * 28, width));
            }
        }
    for (const Shape& s : Ticks(128, 6, 16, 14)) shadow.push_back(s);
    for (const Shape& s : Ticks(128, 6, 16, 6)) lines.push_back(s);
    Crosshair(r, shadow, lines);
    return r;
}

Raster TargetCrosshair() {
    Raster r(256, 256);
    Crosshair(r,
              {Ring(128, 128, 100, 12), Ring(128, 128, 52, 12), Segment(8, 128, 248, 128, 10),
               Segment(128, 8, 128, 248, 10)},
              {Ring(128, 128, 100, 5), Ring(128, 128, 52, 5), Segment(8, 128, 248, 128, 4),
               Segment(128, 8, 128, 248, 4)});
    return r;
}

Raster SpreadCrosshair() {
    Raster r(256, 256);
    std::vector<Shape> shadow, lines;
    constexpr int Dashes = 12;
    for (int i = 0; i < Dashes; ++i) {
        // Each dash takes the middle 0.6 of a 30 degree slot, so the first runs from 6 to 24
        // degrees and 12 degrees stay open between neighbours. The dashes are straight chords, not
        // arcs.
        const float a0 = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.2f) / Dashes;
        const float a1 = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.8f) / Dashes;
        const auto at = [](float a, float radius) {
            return std::pair{128 + radius * std::cos(a), 128 + radius * std::sin(a)};
        };
        const auto [x0, y0] = at(a0, 108);
        const auto [x1, y1] = at(a1, 108);
        shadow.push_back(Segment(x0, y0, x1, y1, 14));
        lines.push_back(Segment(x0, y0, x1, y1, 7));
    }
    shadow.push_back(Circle(128, 128, 11));
    lines.push_back(Circle(128, 128, 6));
    Crosshair(r, shadow, lines);
    return r;
}

// The sniper's reticle: fine lines across the whole glass, thicker towards the rim.
Raster ScopeReticle() {
    Raster r(512, 512);
    // The fine lines stop 20 pixels short of the centre, leaving room for the small ring. The
    // thick ones start 106 pixels out on the left, right and bottom; the top arm stays fine all
    // the way.
    std::vector<Shape> lines = {Segment(0, 256, 236, 256, 3),    Segment(276, 256, 512, 256, 3),
                                Segment(256, 0, 256, 236, 3),    Segment(256, 276, 256, 512, 3),
                                Segment(0, 256, 150, 256, 12),   Segment(362, 256, 512, 256, 12),
                                Segment(256, 362, 256, 512, 12), Ring(256, 256, 6, 3)};
    for (int i = 1; i <= 4; ++i) {
        // Marks every 22 pixels on all four arms. The last is at 88, still on the fine part of the
        // line.
        const float d = 22.0f * static_cast<float>(i);
        lines.push_back(Segment(256 + d, 248, 256 + d, 264, 3));
        lines.push_back(Segment(256 - d, 248, 256 - d, 264, 3));
        lines.push_back(Segment(248, 256 + d, 264, 256 + d, 3));
    }
    r.Fill(Union(lines), Black);
    return r;
}

// Black all round a clear round window, with a dark rim.
Raster ScopeBorder() {
    Raster r(512, 512);
    r.Fill([](float, float) { return true; }, Black);
    // The window must be cut before the rim is drawn: the rim's radius of 240 lies inside the 244
    // of the hole, so a later cut would take it away.
    r.Cut(Circle(256, 256, 244));
    r.Fill(Ring(256, 256, 240, 10), Colour{0.08f, 0.08f, 0.08f, 1});
    return r;
}

Raster RedDot() {
    Raster r(64, 64);
    // The wide dim disc goes first and shows as a border round the bright one.
    r.Fill(Circle(32, 32, 30), Colour{0.4f, 0, 0, 0.6f});
    r.Fill(Circle(32, 32, 22), Colour{1, 0.1f, 0.08f, 1});
    return r;
}

Raster BulletIcon() {
    Raster r(40, 104);
    r.Fill(RoundedRect(6, 36, 28, 62, 4), Brass);
    // Painted over the top of the brass. The rectangle squares off the lower part of the circle,
    // so the tip is round above and meets the case in a straight line.
    r.Fill(Union({Circle(20, 36, 14), RoundedRect(6, 30, 28, 10, 0)}), Copper);
    r.Fill(RoundedRect(4, 90, 32, 10, 3), Colour{0.75f, 0.55f, 0.2f, 1});
    return r;
}

Raster Panel() {
    Raster r(96, 96);
    r.Fill(RoundedRect(0, 0, 96, 96, 30), Colour{0.05f, 0.06f, 0.08f, 0.72f});
    // Taking a rectangle 4 pixels smaller on each side from the full one leaves just the rim. Its
    // corner radius is 4 less as well, which keeps the rim even round the corners.
    r.Fill(Minus(RoundedRect(0, 0, 96, 96, 30), RoundedRect(4, 4, 88, 88, 26)),
           Colour{1, 1, 1, 0.35f});
    return r;
}

Raster GunButton() {
    Raster r(192, 192);
    r.Fill(Circle(96, 96, 94), Colour{0.05f, 0.06f, 0.08f, 0.75f});
    r.Fill(Ring(96, 96, 90, 6), Colour{1, 1, 1, 0.8f});
    return r;
}

std::vector<uint8_t> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the font " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One glyph of the font, white, centred in a square of `size` pixels.
Raster Glyph(const std::vector<uint8_t>& font, int codepoint, int size) {
    // The font info points into the font's bytes rather than copying them, so they must outlive
    // its use here.
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0)))
        throw std::runtime_error("the arrow font does not load");
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(size) * 1.1f);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&info, codepoint, scale, scale, &x0, &y0, &x1, &y1);
    // Just the size of the box is used; its offset from the baseline is dropped, since the glyph
    // is centred by its own outline.
    const int w = x1 - x0, h = y1 - y0;
    std::vector<uint8_t> glyph(static_cast<std::size_t>(w * h));
    stbtt_MakeCodepointBitmap(&info, glyph.data(), w, h, w, scale, scale, codepoint);
    std::vector<uint8_t> mask(static_cast<std::size_t>(size * size), 0);
    // Negative when the glyph is larger than the square: a width of 70 in 64 gives -3. The bounds
    // test in the loop then crops it evenly instead of writing outside the mask.
    const int ox = (size - w) / 2, oy = (size - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (ox + x >= 0 && ox + x < size && oy + y >= 0 && oy + y < size)
                mask[static_cast<std::size_t>((oy + y) * size + ox + x)] =
                    glyph[static_cast<std::size_t>(y * w + x)];
    Raster r(size, size);
    r.FillMask(mask, White);
    return r;
}

// Gun silhouettes on a 256 x 128 canvas, muzzle to the right.
Raster GunIcon(const std::vector<Shape>& parts) {
    // The parts are joined into one shape, so they may overlap freely without showing seams.
    Raster r(256, 128);
    r.Fill(Union(parts), White);
    return r;
}

Raster SniperIcon() {
    // The two short upright strokes bridge the gap between the upper bar, which ends at y 52, and
    // the long one, which starts at 58.
    return GunIcon({RoundedRect(20, 60, 80, 22, 8), Segment(20, 70, 10, 96, 18),
                    RoundedRect(90, 58, 150, 12, 4), RoundedRect(80, 36, 80, 16, 8),
                    Segment(100, 50, 100, 60, 6), Segment(140, 50, 140, 60, 6),
                    Segment(105, 80, 98, 104, 12), RoundedRect(236, 55, 14, 18, 3)});
}

Raster MinigunIcon() {
    // Three bars 10 high at a spacing of 14 leave 4 clear pixels between them, so they stay apart
    // to the eye; the plate near the right end ties them together.
    return GunIcon({RoundedRect(30, 40, 80, 50, 14), RoundedRect(104, 44, 130, 10, 4),
                    RoundedRect(104, 58, 130, 10, 4), RoundedRect(104, 72, 130, 10, 4),
                    RoundedRect(226, 40, 16, 46, 4), Segment(60, 90, 52, 116, 14),
                    Segment(40, 40, 70, 20, 10), Segment(70, 20, 100, 40, 10)});
}

Raster RocketIcon() {
    // The tip begins where the tube ends at x 200 and narrows from the circle to a thin point.
    return GunIcon({RoundedRect(30, 46, 170, 32, 10),
                    Union({Circle(212, 62, 18), Segment(200, 62, 236, 62, 10)}),
                    Segment(80, 78, 74, 108, 14), Segment(130, 78, 124, 104, 12),
                    RoundedRect(16, 42, 22, 40, 4)});
}

Raster M4Icon() {
    return GunIcon({RoundedRect(70, 50, 90, 24, 4), RoundedRect(156, 56, 80, 9, 3),
                    RoundedRect(156, 52, 40, 16, 4), Segment(20, 62, 72, 58, 16),
                    Segment(20, 56, 20, 82, 12), Segment(120, 74, 128, 108, 16),
                    Segment(86, 74, 80, 100, 12), RoundedRect(90, 40, 48, 10, 3),
                    RoundedRect(228, 48, 6, 12, 2)});
}

Raster AirStrikeIcon() {
    // Mirrored about y 64: the large wings reach 50 pixels to either side and the small ones 26.
    // Moving one side means moving the other.
    return GunIcon({Union({Segment(30, 64, 220, 64, 20), Circle(224, 64, 12)}),
                    Segment(130, 64, 90, 14, 16), Segment(130, 64, 90, 114, 16),
                    Segment(50, 64, 30, 38, 12), Segment(50, 64, 30, 90, 12)});
}

Raster ShotgunIcon() {
    return GunIcon({Segment(16, 74, 70, 62, 20), RoundedRect(66, 54, 60, 20, 6),
                    RoundedRect(120, 54, 116, 10, 4), RoundedRect(140, 66, 54, 12, 5),
                    Segment(86, 74, 80, 102, 12), RoundedRect(230, 50, 8, 8, 2)});
}

// Four short diagonal strokes round an open centre: white, so the HUD tints it
// for a hit, a kill or a headshot.
Raster HitMarker() {
    Raster r(128, 128);
    const auto strokes = [](float width) {
        std::vector<Shape> shapes;
        // Each stroke runs along its diagonal from 22 to 50 pixels off centre on both axes, so the
        // lower right one goes from (86, 86) to (114, 114).
        for (const float sx : {-1.0f, 1.0f})
            for (const float sy : {-1.0f, 1.0f})
                shapes.push_back(Segment(64 + sx * 22, 64 + sy * 22, 64 + sx * 50, 64 + sy * 50, width));
        return shapes;
    };
    Crosshair(r, strokes(16), strokes(8));
    return r;
}

// A round glow, brightest in the middle: the flash of a shot seen through the zoom.
Raster MuzzleGlow() {
    Raster r(128, 128);
    // Discs are laid from large to small, radius 62 down to about 4, while alpha climbs from 0.1
    // to 0.85. The middle lies under all of them and so comes out strongest.
    for (int ring = 0; ring < 16; ++ring) {
        const float radius = 62.0f * static_cast<float>(16 - ring) / 16.0f;
        r.Fill(Circle(64, 64, radius), Colour{1, 0.92f, 0.7f, 0.1f + 0.05f * ring});
    }
    return r;
}

}  // namespace

std::vector<Sprite> HudSprites(const fs::path& fontFile) {
    // Read once for both arrows, and first, so a missing font throws before any drawing is done.
    const std::vector<uint8_t> font = ReadFile(fontFile);
    std::vector<Sprite> sprites;
    const auto add = [&](const std::string& name, Raster raster) {
        sprites.push_back({"Hud/" + name, std::move(raster), std::nullopt});
    };
    add("CrosshairCross", CrossCrosshair());
    add("CrosshairCircle", CircleCrosshair());
    add("CrosshairBrackets", BracketCrosshair());
    add("CrosshairTarget", TargetCrosshair());
    add("CrosshairSpread", SpreadCrosshair());
    add("ScopeReticle", ScopeReticle());
    add("ScopeBorder", ScopeBorder());
    add("RedDot", RedDot());
    add("HitMarker", HitMarker());
    add("MuzzleGlow", MuzzleGlow());
    add("BulletIcon", BulletIcon());
    add("Panel", Panel());
    // This applies to the sprite added last, so it must stay directly after the panel. The border
    // of 32 takes in the panel's corner radius of 30.
    sprites.back().Border = {32, 32, 32, 32};
    add("GunButton", GunButton());
    // The code points are the left-pointing and right-pointing triangles; the font has to contain
    // both.
    add("ArrowPrevious", Glyph(font, 0x25C0, 64));
    add("ArrowNext", Glyph(font, 0x25B6, 64));
    add("Guns/Sniper", SniperIcon());
    add("Guns/Minigun", MinigunIcon());
    add("Guns/RocketLauncher", RocketIcon());
    add("Guns/M4", M4Icon());
    add("Guns/AirStrike", AirStrikeIcon());
    add("Guns/Shotgun", ShotgunIcon());
    return sprites;
}

}  // namespace SpriteTool
