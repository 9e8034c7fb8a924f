#pragma once
// Sprites by name under content/Sprites: "Ui/Panel" is content/Sprites/Ui/Panel.png,
// with optional settings beside it in Ui/Panel.json:
//
//   { "Border": [left, bottom, right, top],       pixels kept unstretched when sliced
//     "Cells": [[x, y, width, height], ...] }     a sheet's sprites, pixels from the top-left
//
// Texts index the cells of their sprite sheet. The game reads a sprite's pixel
// size from here; the window draws the files.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace Engine {

class Resources;

struct SpriteInfo {
    std::filesystem::path File;
    Vec2 Size{0};    // pixels
    Vec4 Border{0};  // left, bottom, right, top, pixels
    // The cells in texture coordinates, 0..1 from the bottom-left.
    std::vector<UiRect> Cells;
};

class Sprites final : public Module {
public:
    static constexpr std::string_view Folder = "Sprites";

    // Finds the App's sprites, installing them on first use; needs the App's Resources.
    static Sprites& Of(App& app);

    explicit Sprites(Resources& resources) : m_Resources(resources) {}

    // nullptr for a sprite without its PNG, or with bad settings (each logged once).
    const SpriteInfo* Find(std::string_view name);

private:
    Resources& m_Resources;
    std::map<std::string, std::optional<SpriteInfo>, std::less<>> m_Cache;
};

// Width and height from a PNG file's header; none when it is not a PNG.
std::optional<glm::ivec2> PngSize(const std::filesystem::path& file);

}  // namespace Engine
