#pragma once
// The shop's generated content: the catalogue (Shop/Inventory.json), the skin
// materials with a shade for every part of every gun and character they dress
// (Shop/Materials.json), a display model per gun and character skin for the
// showcase stand (Shop/Previews/<Item>.json), and the thumbnails and crosshair
// shapes (Sprites/Shop/*.png). Everything follows from the looks (ShopLooks.h)
// and from the authored models and materials it reads, so the output is the
// same on every run.

#include <filesystem>
#include <string>
#include <vector>

#include "sprites/Raster.h"

namespace ShopTool {

struct TextFile {
    std::string Path;  // under the content folder
    std::string Text;
};

struct Picture {
    std::string Name;  // under Sprites/, without ".png"
    SpriteTool::Raster Image;
};

struct ShopContent {
    std::vector<TextFile> Files;
    std::vector<Picture> Pictures;
};

// Throws std::runtime_error naming the file when an authored input is missing or bad.
ShopContent MakeShopContent(const std::filesystem::path& contentDir);
void WriteShopContent(const std::filesystem::path& contentDir);
// The generated files whose committed copy differs from what the tool makes now.
std::vector<std::string> StaleShopContent(const std::filesystem::path& contentDir);

}  // namespace ShopTool
