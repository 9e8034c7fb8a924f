/*
 * Sets layers through whole object trees and supplies the non-template half of name parsing: blank
 * trimming, ASCII-only case folding and the exception for an unmatched name.
 */
#include "game/core/Extensions.h"

#include <stdexcept>
#include <string>

namespace Brisklet {

void Extensions::SetLayerRecursively(Engine::Object& obj, int layer) {
    obj.SetLayer(layer);
    for (std::size_t i = 0; i < obj.ChildCount(); ++i) SetLayerRecursively(obj.Child(i), layer);
}

std::string_view Extensions::TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // Both ends are inclusive positions, hence the + 1: for "  ab " first is 2, the last is 3 and
    // 2 characters are kept.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool Extensions::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::ranges::equal(a, b, {}, lower, lower);
}

void Extensions::ThrowUnknownName(std::string_view value) {
    throw std::invalid_argument("no enumeration value named '" + std::string(value) + "'");
}

}  // namespace Brisklet
