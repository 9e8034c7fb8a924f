// The reward screens' statistics icons: a head for each zombie kind, a
// hostage, a headshot and a money bubble.

#include "Sprites.h"

namespace SpriteTool {
namespace {

// Splits 0xRRGGBB into channels from 0 to 1: 0x8FCF6A gives 143/255, 207/255 and 106/255, about
// 0.56, 0.81 and 0.42. Alpha passes through unchanged.
constexpr Colour Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255,
            static_cast<float>((rgb >> 8) & 0xff) / 255, static_cast<float>(rgb & 0xff) / 255,
            alpha};
}

constexpr Colour Skin = Hex(0x8FCF6A);
constexpr Colour SkinShade = Hex(0x5E9A45);
constexpr Colour Dark = Hex(0x1B2230);

// A zombie's green head with hollow eyes and a crooked mouth; y grows downwards.
Raster Head() {
    Raster r(128, 128);
    // The shade disc reaches down to y 120 and the face over it only to 114, which leaves a
    // 6-pixel shadow under the chin. The gradient's 18 to 114 is the face's own height, so move
    // them together.
    r.Fill(Circle(64, 70, 50), SkinShade);
    r.Fill(Circle(64, 66, 48), Vertical(Skin, SkinShade, 18, 114));
    r.Fill(Circle(46, 64, 9), Dark);
    r.Fill(Circle(82, 60, 10), Dark);
    r.Fill(Segment(44, 92, 84, 86, 6), Dark);
    return r;
}

Raster Basic() {
    Raster r = Head();
    // Tufts of hair.
    r.Fill(Polygon({{30, 36}, {44, 14}, {52, 30}, {64, 10}, {74, 28}, {90, 14}, {98, 38}}),
           Hex(0x3A2A1E));
    return r;
}

Raster Baseball() {
    Raster r = Head();
    // The half-plane keeps only the disc's cap, y 10 to 40. The peak then covers that cut edge and
    // ends at y 44, clear of the right eye, which starts at 50.
    r.Fill(Intersect(Circle(64, 56, 46), [](float, float y) { return y <= 40; }), Hex(0xD8322F));
    r.Fill(RoundedRect(60, 32, 58, 12, 6), Hex(0xA81F1D));
    return r;
}

Raster Football() {
    Raster r = Head();
    r.Fill(Intersect(Circle(64, 60, 52), [](float, float y) { return y <= 50; }), Hex(0x2F5FD8));
    r.Fill(RoundedRect(58, 8, 12, 44, 5), Hex(0xF2F2F2));
    r.Fill(Segment(28, 80, 100, 80, 6), Hex(0xC9CED8));
    r.Fill(Segment(64, 72, 64, 100, 6), Hex(0xC9CED8));
    return r;
}

// Paints its own head instead of starting from Head, as the skin and eyes differ. The crown goes
// on last to cover the top of the skull, and its middle point touches the canvas edge at y 0.
Raster Boss() {
    Raster r(128, 128);
    r.Fill(Circle(64, 72, 54), Hex(0x6D3FA0));
    r.Fill(Circle(64, 70, 50), Vertical(Hex(0x9E7BD0), Hex(0x6D3FA0), 20, 120));
    r.Fill(Circle(44, 68, 10), Hex(0xFF4A3D));
    r.Fill(Circle(84, 68, 10), Hex(0xFF4A3D));
    r.Fill(Segment(40, 98, 88, 98, 7), Dark);
    r.Fill(Polygon({{28, 30}, {40, 4}, {52, 24}, {64, 0}, {76, 24}, {88, 4}, {100, 30}}),
           Hex(0xFFC531));
    return r;
}

Raster Bomber() {
    Raster r = Head();
    r.Fill(Intersect(Circle(64, 60, 50), [](float, float y) { return y <= 42; }), Hex(0x59606C));
    // The band spans y 36 to 46, hiding the helmet's straight cut at 42.
    r.Fill(RoundedRect(14, 36, 100, 10, 5), Hex(0xF27A1A));
    r.Fill(Circle(104, 100, 16), Dark);
    // Starts about 14.6 pixels from the centre of the 16-pixel disc, so the two join without a
    // gap.
    r.Fill(Segment(108, 86, 118, 72, 4), Hex(0xFFB443));
    return r;
}

Raster Hostage() {
    Raster r(128, 128);
    r.Fill(RoundedRect(32, 62, 64, 62, 24), Vertical(Hex(0x3C8DFF), Hex(0x2059C8), 62, 124));
    r.Fill(Circle(64, 36, 26), Hex(0xF2C29B));
    // The hair's disc sits 4 pixels higher than the head's and is 1 pixel larger, so it rises 5
    // pixels above the scalp before the cut at y 24.
    r.Fill(Intersect(Circle(64, 32, 27), [](float, float y) { return y <= 24; }), Hex(0x5A3A22));
    return r;
}

Raster Headshot() {
    Raster r(128, 128);
    r.Fill(Ring(64, 64, 50, 9), Hex(0xFFFFFF));
    // The four strokes mirror each other about the centre at 64 (4 to 36 against 92 to 124), so a
    // change to one needs the same change in the others.
    r.Fill(Segment(64, 4, 64, 36, 8), Hex(0xFFFFFF));
    r.Fill(Segment(64, 92, 64, 124, 8), Hex(0xFFFFFF));
    r.Fill(Segment(4, 64, 36, 64, 8), Hex(0xFFFFFF));
    r.Fill(Segment(92, 64, 124, 64, 8), Hex(0xFFFFFF));
    r.Fill(Circle(64, 64, 14), Hex(0xFF3B30));
    return r;
}

Raster Money() {
    Raster r(128, 128);
    r.Fill(Circle(64, 64, 60), Hex(0x7FE0FF, 0.45f));
    r.Fill(Ring(64, 64, 58, 5), Hex(0xCFF4FF, 0.9f));
    r.Fill(Circle(64, 66, 34), Hex(0xC7801A));
    r.Fill(Circle(64, 63, 34), Vertical(Hex(0xFFE066), Hex(0xF5B021), 30, 97));
    r.Fill(Star(64, 63, 16, 7), Hex(0xFFF3B0));
    // Painted last because it overlaps the coin's upper left edge; at 0.7 alpha the gold still
    // shows through.
    r.Fill(Circle(40, 36, 9), Hex(0xFFFFFF, 0.7f));
    return r;
}

}  // namespace

// With no border set, these sprites are written and checked as a PNG alone, without a JSON file.
std::vector<Sprite> StatSprites() {
    return {{"Ui/StatBasic", Basic(), std::nullopt},
            {"Ui/StatBaseball", Baseball(), std::nullopt},
            {"Ui/StatFootball", Football(), std::nullopt},
            {"Ui/StatBoss", Boss(), std::nullopt},
            {"Ui/StatBomber", Bomber(), std::nullopt},
            {"Ui/StatHostage", Hostage(), std::nullopt},
            {"Ui/StatHeadshot", Headshot(), std::nullopt},
            {"Ui/StatMoney", Money(), std::nullopt}};
}

}  // namespace SpriteTool
