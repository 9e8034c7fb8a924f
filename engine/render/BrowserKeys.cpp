/*
 * Translates one key name through a short table of exceptions, then a rule for single characters,
 * and otherwise returns it unchanged.
 */
#include "engine/render/BrowserKeys.h"

#include <array>
#include <cctype>
#include <utility>

namespace Engine {

std::string SdlKeyNameOfBrowserKey(std::string_view key) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Renamed{{
        {" ", "Space"},
        {"Enter", "Return"},
        {"ArrowUp", "Up"},
        {"ArrowDown", "Down"},
        {"ArrowLeft", "Left"},
        {"ArrowRight", "Right"},
    }};
    for (const auto& [browser, sdl] : Renamed)
        if (key == browser) return std::string(sdl);
    // Only one-byte names are upper-cased; the cast keeps toupper defined for bytes above 127.
    if (key.size() == 1)
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
    return std::string(key);
}

}  // namespace Engine
