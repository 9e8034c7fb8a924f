/*
 * Converts between preset screen sizes and their text form, using one formatter both ways so that
 * they cannot disagree.
 */
#include "engine/render/Resolution.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {
std::string FormatResolution(Size2 size) {
    return fmt::format("{}x{}", size.x, size.y);
}

std::optional<Size2> ParseResolution(std::string_view text) {
    // The whole text must match a preset's formatted form, so "1080X1920" or added spaces find
    // nothing.
    const auto found = std::ranges::find_if(
        ResolutionPresets, [&](Size2 preset) { return FormatResolution(preset) == text; });
    if (found == ResolutionPresets.end()) return std::nullopt;
    return *found;
}

std::string PresetList() {
    std::string list;
    for (const Size2 preset : ResolutionPresets)
        list += (list.empty() ? "" : ", ") + FormatResolution(preset);
    return list;
}

}  // namespace Engine
