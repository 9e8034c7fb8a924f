/*
 * Parses the comma-separated level lists of the remote configuration. Each text is split into
 * views, each item is stripped of Unicode whitespace and then read strictly as a number, or in
 * play-order lists also as a range. One bad item rejects the whole list. Play-order lists keep the
 * order of first mention, while the rate-us list is sorted.
 */
#include "game/config/ConfigParsers.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/core/GameTypes.h"

namespace Brisklet {
namespace {

// Every piece between separators, empty ones included: "1,,2" gives three.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The parts are views into text, which must outlive them.
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // At the last piece end is npos, and substr cuts the oversized count to what is left.
        // After a trailing separator start equals the size, which gives an empty piece.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Appends numbers not yet in the list, keeping the first mention's place.
class DistinctList {
public:
    void Append(int32_t number) {
        // insert reports true only for a number not seen before, so a repeat changes neither list
        // nor order.
        if (m_Seen.insert(number).second) m_Numbers.push_back(number);
    }
    const std::vector<int32_t>& Numbers() const { return m_Numbers; }

private:
    std::vector<int32_t> m_Numbers;
    std::unordered_set<int32_t> m_Seen;
};

// Length is at least 1, so a loop that steps by it always advances.
struct Decoded {
    std::optional<char32_t> CodePoint;  // none for a byte that starts no valid sequence
    std::size_t Length;
};

// The code point at the start of text (not empty); a bad byte is one byte long.
Decoded DecodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    // The lead byte tells the length; 0 marks a continuation byte, 0x80 to 0xBF, which cannot
    // start a sequence.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > text.size() || lead >= 0xF8) return {std::nullopt, 1};
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For C2 A0
    // that is 2, and the loop makes (2 << 6) | 0x20 = 0xA0, the no-break space.
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        // Only the lead byte is given up, so a space right after a broken lead is still decoded
        // and recognised.
        if ((next & 0xC0) != 0x80) return {std::nullopt, 1};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return {codePoint, length};
}

// The code points Unicode gives the White_Space property.
bool IsWhitespace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Returning nullopt lets ParseLevel log and give up in one return statement.
std::nullopt_t LogLevelError(std::string_view message, std::string_view text) {
    Engine::Log::Error("{}{}", message, text);
    return std::nullopt;
}

// Appends the numbers of the range first..second that can be level numbers.
void AppendRange(int32_t first, int32_t second, std::string_view data, DistinctList& result) {
    // The bounds are ordered and clamped first, and the direction is applied afterwards: 4-2 gives
    // low 2 and high 4, walked as 4, 3, 2. For 0-3 low becomes 1, so 1, 2, 3 are added after a
    // warning.
    const int32_t low = std::max(std::min(first, second), 1);
    const int32_t high = std::min(std::max(first, second), MaxLevelNumber);
    if (std::max(first, second) > MaxLevelNumber || std::min(first, second) < 1) {
        Engine::Log::Warning(
            "Config ParseLevel range {}-{} keeps only level numbers 1 to {} with data: {}", first,
            second, MaxLevelNumber, data);
    }
    // A range wholly outside the limits ends here: 0-0 gives low 1 and high 0.
    if (low > high) return;
    if (first <= second) {
        for (int32_t number = low; number <= high; ++number) result.Append(number);
    } else {
        for (int32_t number = high; number >= low; --number) result.Append(number);
    }
}

}  // namespace

std::optional<std::vector<int32_t>> ParseLevel(const std::optional<std::string>& text) {
    DistinctList result;
    if (!text) {
        Engine::Log::Error(
            "Config Parse level exception: the level configuration has no LevelOrder --- data: ");
        return result.Numbers();
    }
    try {
        const std::string& data = *text;
        for (const std::string_view rawItem : Split(data, ',')) {
            const std::string item = RemoveWhitespace(rawItem);
            // Any hyphen makes the item a range, so "-5" is split into an empty first end and 5,
            // and fails.
            if (item.find('-') == std::string::npos) {
                const std::optional<int32_t> number = TryParseNumber(item);
                if (!number)
                    return LogLevelError("Config ParseLevel SingleNumber Parse Error with data: ",
                                         data);
                // Single numbers do not pass through the limits of AppendRange.
                result.Append(*number);
                continue;
            }
            // The ends are views into item, so they are valid only within this iteration.
            const std::vector<std::string_view> ends = Split(item, '-');
            if (ends.size() != 2)
                return LogLevelError("Config ParseLevel MultiNumber Length Error with data: ",
                                     data);
            const std::optional<int32_t> first = TryParseNumber(ends[0]);
            if (!first)
                return LogLevelError(
                    "Config ParseLevel MultiNumber FirstNumber Parse Error with data: ", data);
            const std::optional<int32_t> second = TryParseNumber(ends[1]);
            if (!second)
                return LogLevelError(
                    "Config ParseLevel MultiNumber SecondNumber Parse Error with data: ", data);
            // The list is shared by all items: in "1-3,5,4-2" the last range adds only 4, since 3
            // and 2 are already there.
            AppendRange(*first, *second, data, result);
        }
    } catch (const std::exception& exception) {
        Engine::Log::Error("Config Parse level exception: {} --- data: {}", exception.what(),
                           text.value_or(""));
    }
    return result.Numbers();
}

std::optional<std::vector<int32_t>> ParseRateusLevels(std::string_view text) {
    std::vector<int32_t> levels;
    for (const std::string_view item : Split(text, ',')) {
        const std::optional<int32_t> number = TryParseNumber(RemoveWhitespace(item));
        if (!number) {
            Engine::Log::Error("Config ParseRateusLevels SingleNumber Parse Error with data: {}",
                               text);
            return std::nullopt;
        }
        levels.push_back(*number);
    }
    // unique drops only adjacent repeats, so the sort must come first: 7, 3, 7 becomes 3, 7, 7 and
    // then 3, 7.
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

std::string RemoveWhitespace(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto [codePoint, length] = DecodeUtf8(text.substr(i));
        // Bytes that do not decode are copied unchanged, which leaves them for the number parser
        // to judge.
        if (!codePoint || !IsWhitespace(*codePoint)) result.append(text.substr(i, length));
        i += length;
    }
    return result;
}

std::optional<int32_t> TryParseNumber(std::string_view text) {
    return Engine::ParseNumber<int32_t>(text);
}

}  // namespace Brisklet
