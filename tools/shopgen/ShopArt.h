#pragma once
// The shop's pictures: a thumbnail per gun and character skin, drawn as a side
// view in the skin's colours and pattern, and the crosshair shapes.

#include <string>

#include "ShopLooks.h"
#include "sprites/Raster.h"

namespace ShopTool {

// The colours a skin gives the roles of the parts it paints.
struct Palette {
    Rgb Main, Second, Trim, Skin;
    Finish Surface = Finish::Matte;
    Pattern Marks = Pattern::Plain;
};

enum class Figure {
    Sniper,
    M4,
    Minigun,
    Rocket,
    AirStrike,
    Shotgun,
    Hostage,
    Basic,
    Baseball,
    Football,
    Boss,
    Bomber
};

SpriteTool::Raster Thumbnail(Figure figure, const Palette& palette);
// The coin the shop's price texts show after their numbers.
SpriteTool::Raster Coin();
// White on transparent; the game tints it with the item's colour.
SpriteTool::Raster CrosshairShape(const std::string& shape);

}  // namespace ShopTool
