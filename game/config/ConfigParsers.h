#pragma once
// The small text parsers of the remote configuration. Their failures are logged
// as errors and never thrown.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brisklet {

// A level list: comma-separated items, each a number or a range "a-b" (either
// direction), whitespace ignored, numbers kept once in order of first mention.
// "1-3,5,4-2" gives 1, 2, 3, 5, 4. A bad item gives none; a missing text is
// logged and gives an empty list. A range keeps only its numbers from 1 to
// MaxLevelNumber, logging a warning when it reaches past them, so that a short
// text never expands into more numbers than there can be levels.
std::optional<std::vector<int32_t>> ParseLevel(const std::optional<std::string>& text);

// Comma-separated numbers, whitespace ignored, no ranges: the distinct numbers
// ascending, or none when an item is not a number.
std::optional<std::vector<int32_t>> ParseRateusLevels(std::string_view text);

// UTF-8 text without any Unicode whitespace (the no-break space included).
std::string RemoveWhitespace(std::string_view text);

// The text as a 32-bit integer: an optional sign and digits, nothing else, in range.
std::optional<int32_t> TryParseNumber(std::string_view text);

}  // namespace Brisklet
