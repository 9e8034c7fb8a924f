#pragma once
// A number read from text that must be that number and nothing else: one
// optional sign ("+" or "-"), then the number as std::from_chars reads it for the
// type (digits for integers; a decimal or exponent form for floating point); no
// spaces, no trailing characters, the value within the type's range.

#include <charconv>
#include <optional>
#include <string_view>

namespace Engine {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;  // one sign at most
    }
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace Engine
