// The game's icon for a phone's home screen and the browser's tab: a sight's
// ring and cross on a red-to-dark square, drawn at each size it is shipped at.

#include "Sprites.h"

namespace SpriteTool {
namespace {

Raster AppIcon(int size) {
    const auto s = static_cast<float>(size);
    Raster r(size, size);
    // Square corners: the launcher rounds or masks them itself.
    r.Fill([](float, float) { return true; },
           Vertical({0.86f, 0.16f, 0.12f, 1}, {0.18f, 0.04f, 0.05f, 1}, 0, s));
    const Colour sight{1, 1, 1, 1};
    const float c = s / 2;
    r.Fill(Ring(c, c, s * 0.28f, s * 0.045f), sight);
    const float arm = s * 0.035f;
    r.Fill(Segment(c, s * 0.12f, c, s * 0.36f, arm), sight);
    r.Fill(Segment(c, s * 0.64f, c, s * 0.88f, arm), sight);
    r.Fill(Segment(s * 0.12f, c, s * 0.36f, c, arm), sight);
    r.Fill(Segment(s * 0.64f, c, s * 0.88f, c, arm), sight);
    r.Fill(Circle(c, c, s * 0.05f), sight);
    return r;
}

}  // namespace

std::vector<Sprite> AppIcons() {
    return {{"App/Icon192", AppIcon(192), std::nullopt}, {"App/Icon512", AppIcon(512), std::nullopt}};
}

}  // namespace SpriteTool
