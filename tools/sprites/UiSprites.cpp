// The screens' pictures: rounded buttons with a lip and a gloss, the dark
// panels behind texts and counters, the settings and coin icons and the rating stars.

#include "Sprites.h"

namespace SpriteTool {
namespace {

constexpr Colour White{1, 1, 1, 1};
constexpr Colour Shade{0.05f, 0.07f, 0.14f, 0.62f};
constexpr Colour Struck{1, 0.353f, 0.306f, 1};  // the red bar over a switched-off icon
constexpr Colour Dimmed{1, 1, 1, 0.45f};        // a switched-off icon under its bar

// Splits 0xRRGGBB into channels from 0 to 1: 0xFFB443 gives 255, 180 and 67, each divided by 255.
constexpr Colour Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255,
            static_cast<float>((rgb >> 8) & 0xff) / 255, static_cast<float>(rgb & 0xff) / 255,
            alpha};
}

// A darker lip under a gradient face with a soft gloss on its upper part.
Raster Button(Colour top, Colour bottom, Colour lip) {
    Raster r(128, 128);
    // The lip reaches down to y = 126 and the face only to 116, so 10 pixels of lip stay visible
    // below it. The face must be filled second.
    r.Fill(RoundedRect(2, 8, 124, 118, 44), lip);
    r.Fill(RoundedRect(2, 2, 124, 114, 44), Vertical(top, bottom, 2, 116));
    // The gloss stops at y = 40, where its alpha has already fallen to 0.05, so the cut hardly
    // shows.
    r.Fill(Intersect(RoundedRect(8, 8, 112, 102, 38), [](float, float y) { return y <= 40; }),
           Vertical({1, 1, 1, 0.35f}, {1, 1, 1, 0.05f}, 8, 40));
    return r;
}

Raster Pill() {
    Raster r(96, 96);
    r.Fill(RoundedRect(1, 1, 94, 94, 46), Shade);
    return r;
}

Raster Card() {
    Raster r(128, 128);
    r.Fill(RoundedRect(1, 1, 126, 126, 48), Hex(0x0F1733, 0.9f));
    // Inset and corner radius both change by 5 (48 to 43), which keeps the outline even round the
    // corners.
    r.Fill(Minus(RoundedRect(1, 1, 126, 126, 48), RoundedRect(6, 6, 116, 116, 43)),
           {1, 1, 1, 0.18f});
    return r;
}

Raster Round() {
    Raster r(128, 128);
    r.Fill(Circle(64, 64, 62), Shade);
    r.Fill(Ring(64, 64, 58, 6), {1, 1, 1, 0.35f});
    return r;
}

// A dark fade towards the bottom of the screen, stretched across it.
Raster ShadeBottom() {
    Raster r(4, 256);
    // Both ends share one colour and only alpha rises, from 0 at the top to 0.75, so the fade does
    // not shift in hue. Four columns are enough because no value depends on x.
    r.Fill([](float, float) { return true; },
           Vertical({0.02f, 0.03f, 0.08f, 0}, {0.02f, 0.03f, 0.08f, 0.75f}, 0, 256));
    return r;
}

Raster IconGear() {
    Raster r(96, 96);
    r.Fill(Gear(48, 48, 40, 29, 8, 12), White);
    return r;
}

Raster IconCoin() {
    Raster r(96, 96);
    r.Fill(Circle(48, 50, 44), Hex(0xC7801A));
    // The same disc drawn 4 pixels higher leaves a dark crescent of the first one along the
    // bottom. The gradient's 4 and 90 bracket the upper disc, which spans y 2 to 90.
    r.Fill(Circle(48, 46, 44), Vertical(Hex(0xFFE066), Hex(0xF5B021), 4, 90));
    r.Fill(Ring(48, 46, 31, 7), Hex(0xD98E12));
    r.Fill(Star(48, 47, 20, 9), Hex(0xFFF3B0));
    return r;
}

Raster IconStar() {
    Raster r(128, 128);
    // The darker star lies 4 pixels lower and shows as an edge beneath the bright one.
    r.Fill(Star(64, 70, 60, 27), Hex(0xC7801A));
    r.Fill(Star(64, 66, 60, 27), Vertical(Hex(0xFFE45C), Hex(0xFFAE1A), 6, 120));
    r.Fill(Star(64, 64, 34, 15), {1, 1, 1, 0.25f});
    return r;
}

// A star not given yet: a dark face inside a pale rim.
Raster IconStarEmpty() {
    Raster r(128, 128);
    r.Fill(Star(64, 66, 60, 27), {1, 1, 1, 0.55f});
    r.Fill(Star(64, 66, 50, 22), Hex(0x0F1733, 0.85f));
    return r;
}

Shape Phone() {
    return Minus(RoundedRect(34, 18, 28, 60, 6), RoundedRect(39, 25, 18, 43, 2));
}

// Two short strokes either side of the phone; side is -1 (left) or 1 (right).
Shape Waves(float side) {
    // Offsets are from the phone's centre at x = 48, so side 1 puts the strokes at 70 and 79, and
    // side -1 at 26 and 17.
    return Union({Segment(48 + side * 22, 34, 48 + side * 22, 62, 7),
                  Segment(48 + side * 31, 40, 48 + side * 31, 56, 7)});
}

Shape Speaker() {
    return Polygon({{16, 38}, {30, 38}, {48, 22}, {48, 74}, {30, 58}, {16, 58}});
}

Raster IconVibration() {
    Raster r(96, 96);
    r.Fill(Union({Phone(), Waves(1), Waves(-1)}), White);
    return r;
}

Raster IconVibrationOff() {
    Raster r(96, 96);
    // The bar is opaque and goes on last, so it hides the dimmed phone where they cross.
    r.Fill(Phone(), Dimmed);
    r.Fill(Segment(18, 18, 78, 78, 10), Struck);
    return r;
}

Raster IconSound() {
    Raster r(96, 96);
    // Both arcs share the centre (46, 48), with radii 16 and 30. Each reaches 0.8 radians, about
    // 46 degrees, above and below the axis.
    r.Fill(Union({Speaker(), RingArc(46, 48, 16, 7, 0.8f), RingArc(46, 48, 30, 7, 0.8f)}), White);
    return r;
}

Raster IconSoundOff() {
    Raster r(96, 96);
    r.Fill(Speaker(), Dimmed);
    r.Fill(Union({Segment(58, 36, 80, 60, 10), Segment(80, 36, 58, 60, 10)}), Struck);
    return r;
}

}  // namespace

std::vector<Sprite> UiSprites() {
    std::vector<Sprite> sprites;
    const auto add = [&](const std::string& name, Raster raster,
                         std::optional<std::array<int, 4>> border = std::nullopt) {
        sprites.push_back({"Ui/" + name, std::move(raster), border});
    };
    add("ButtonGreen2", Button(Hex(0x7BE356), Hex(0x3DAF2C), Hex(0x237A1B)), {{48, 52, 48, 44}});
    add("ButtonOrange", Button(Hex(0xFFB443), Hex(0xF27A1A), Hex(0xB14E0C)), {{48, 52, 48, 44}});
    add("Pill", Pill(), {{46, 46, 46, 46}});
    add("Card", Card(), {{56, 56, 56, 56}});
    add("Round", Round());
    add("ShadeBottom", ShadeBottom());
    add("IconGear", IconGear());
    add("IconCoin", IconCoin());
    add("IconStar", IconStar());
    add("IconStarEmpty", IconStarEmpty());
    add("IconVibration", IconVibration());
    add("IconVibrationOff", IconVibrationOff());
    add("IconSound", IconSound());
    add("IconSoundOff", IconSoundOff());
    return sprites;
}

}  // namespace SpriteTool
