#pragma once
// The looks the shop sells, shared by every gun and character: each a colour
// scheme (main, second and trim colours, a skin tone for characters), a
// finish (matte, metal or glowing neon) and a pattern that the thumbnails draw.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ShopTool {

struct Rgb {
    float R = 1, G = 1, B = 1;
};

enum class Finish { Matte, Metal, Neon };
enum class Pattern { Plain, Stripes, Camo, Dots, Checks, Bands };

struct Look {
    std::string Name;
    Rgb Main, Second, Trim;
    // A character's skin; none keeps the authored one.
    std::optional<Rgb> Skin;
    Finish Surface = Finish::Matte;
    Pattern Marks = Pattern::Plain;
};

// The first is the authored look itself (every shade its original colour).
const std::vector<Look>& Looks();

// The crosshair shapes the shop draws, after each gun's own HUD crosshair.
struct CrosshairLook {
    std::string Shape;  // sprite "Shop/Crosshair<Shape>"
    Rgb Colour;
};
const std::vector<CrosshairLook>& CrosshairLooks();

}  // namespace ShopTool
