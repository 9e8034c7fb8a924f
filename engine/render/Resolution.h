#pragma once
// The game's portrait screen sizes, and how a desktop window takes one.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace Engine {

using Size2 = glm::ivec2;

inline constexpr std::array<Size2, 8> ResolutionPresets{{{621, 1104},
                                                         {621, 1344},
                                                         {1024, 1366},
                                                         {1200, 1600},
                                                         {1080, 1920},
                                                         {886, 1920},
                                                         {768, 1024},
                                                         {1280, 1600}}};
inline constexpr Size2 DefaultResolution{1080, 1920};

// "1080x1920".
std::string FormatResolution(Size2 size);
// The size "1080x1920" names when it is one of the presets; none otherwise.
std::optional<Size2> ParseResolution(std::string_view text);
// "621x1104, 621x1344, ..." for messages.
std::string PresetList();

// The window for a resolution: the same proportions, scaled down (never up) so
// that it fills at most nine tenths of the usable desktop either way. Inline,
// since the window library uses it without linking the engine.
inline Size2 FitToDesktop(Size2 resolution, Size2 usable) {
    constexpr double share = 0.9;
    const double scale =
        std::min({1.0, share * usable.x / resolution.x, share * usable.y / resolution.y});
    return {std::max(1, static_cast<int>(std::lround(resolution.x * scale))),
            std::max(1, static_cast<int>(std::lround(resolution.y * scale)))};
}

}  // namespace Engine
