#pragma once
// File names of level templates: number n of a set is "Level" followed by n
// zero-padded to at least three digits, "Level007.json", as the game loads it.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Brisklet::Tools {

inline constexpr std::string_view LevelFilePrefix = "Level";
inline constexpr std::string_view LevelFileExtension = ".json";

// "Level007" for 7.
inline std::string LevelFileStem(int number) {
    return fmt::format("{}{:03}", LevelFilePrefix, number);
}

// The number of a file named "Level<digits>.json" however it is padded; none for
// any other name.
inline std::optional<int> LevelNumberOf(std::string_view fileName) {
    if (!fileName.starts_with(LevelFilePrefix) || !fileName.ends_with(LevelFileExtension))
        return std::nullopt;
    const std::string_view digits =
        fileName.substr(LevelFilePrefix.size(),
                        fileName.size() - LevelFilePrefix.size() - LevelFileExtension.size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int number = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc())
        return std::nullopt;  // too many digits
    return number;
}

}  // namespace Brisklet::Tools
