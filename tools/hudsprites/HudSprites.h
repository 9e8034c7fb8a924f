#pragma once
// The gun HUD's pictures: one crosshair per gun, the sniper's scope, the red
// dot, the bullet icon, the counter's panel, the gun buttons and their arrows,
// and one icon per gun. Written as PNG files under <content>/Sprites/Hud.

#include <filesystem>
#include <string>
#include <vector>

namespace HudSprites {

// The arrows are glyphs of this font (DejaVu Sans Bold).
inline constexpr const char* ArrowFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Throws std::runtime_error when the font or a file cannot be read or written.
void WriteAll(const std::filesystem::path& contentDir,
              const std::filesystem::path& fontFile = ArrowFont);
// The committed sprites that differ from what the tool draws now (missing ones
// included), by name; a channel may be 2 off, for floating-point differences.
std::vector<std::string> StaleSprites(const std::filesystem::path& contentDir,
                                      const std::filesystem::path& fontFile = ArrowFont);

}  // namespace HudSprites
