/*
 * Two stateless lookups on a key's name: one translates it by a short table with general rules
 * behind it, the other matches it against fixed names and a pattern.
 */
#include "engine/render/BrowserKeys.h"

#include <algorithm>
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
    // The cast matters because toupper is undefined for negative char values; a character of
    // several bytes fails the size test and passes through unchanged.
    if (key.size() == 1)
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
    return std::string(key);
}

bool PageKeepsBrowserKey(std::string_view key, bool withModifier) {
    if (withModifier) return false;
    static constexpr std::array<std::string_view, 9> Scrolling{
        " ", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "PageUp", "PageDown", "Home", "End"};
    if (std::ranges::find(Scrolling, key) != Scrolling.end()) return true;
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // The size test keeps out a plain "F", whose empty rest would satisfy all_of.
    return key.size() >= 2 && key[0] == 'F' && std::ranges::all_of(key.substr(1), digit);
}

}  // namespace Engine
