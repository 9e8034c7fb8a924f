#pragma once
// The game's drawn pictures: the screens' buttons, panels and icons under
// <content>/Sprites/Ui, and the gun HUD (crosshairs, scope, counters, gun
// buttons and icons) under <content>/Sprites/Hud. Nine-sliced ones get their
// border in a JSON file beside the PNG.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Raster.h"

namespace SpriteTool {

// The HUD's arrows are glyphs of this font (DejaVu Sans Bold).
inline constexpr const char* ArrowFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Sprite {
    std::string Name;  // under Sprites/, without ".png": "Hud/Panel"
    Raster Picture;
    std::optional<std::array<int, 4>> Border;  // left, bottom, right, top: pixels kept unstretched
};

std::vector<Sprite> HudSprites(const std::filesystem::path& fontFile);
std::vector<Sprite> UiSprites();
// The reward screens' statistics icons, under Sprites/Ui.
std::vector<Sprite> StatSprites();
// The level-progress bar's pins and icons and the chest icons, under Sprites/Ui/Progress.
std::vector<Sprite> ProgressSprites();
// The game's icon at the sizes the web page's manifest names, under Sprites/App.
std::vector<Sprite> AppIcons();

// Throws std::runtime_error when the font or a file cannot be read or written.
void WriteAll(const std::filesystem::path& contentDir,
              const std::filesystem::path& fontFile = ArrowFont);
// The committed sprites that differ from what the tool draws now (missing ones
// and changed borders included), by name; a channel may be 2 off, for
// floating-point differences.
std::vector<std::string> StaleSprites(const std::filesystem::path& contentDir,
                                      const std::filesystem::path& fontFile = ArrowFont);

}  // namespace SpriteTool
