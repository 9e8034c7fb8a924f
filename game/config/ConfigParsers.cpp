#include "game/config/ConfigParsers.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <iterator>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace Brisklet {
namespace {

// Every piece between separators, empty ones included: "1,,2" gives three.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Appends numbers not yet in the list, keeping the first mention's place.
class DistinctList {
public:
    void Append(int32_t number) {
        if (m_Seen.insert(number).second) m_Numbers.push_back(number);
    }
    const std::vector<int32_t>& Numbers() const { return m_Numbers; }

private:
    std::vector<int32_t> m_Numbers;
    std::unordered_set<int32_t> m_Seen;
};

std::nullopt_t LogLevelError(std::string_view message, std::string_view text) {
    Engine::Log::Error("{}{}", message, text);
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<int32_t>> ParseLevel(const std::optional<std::string>& text) {
    DistinctList result;
    try {
        const std::string& data = text.value();
        for (const std::string_view rawItem : Split(data, ',')) {
            const std::string item = RemoveWhitespace(rawItem);
            if (item.find('-') == std::string::npos) {
                const std::optional<int32_t> number = TryParseNumber(item);
                if (!number)
                    return LogLevelError("Config ParseLevel SingleNumber Parse Error with data: ",
                                         data);
                result.Append(*number);
                continue;
            }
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
            // 64-bit so that a range ending at the int32 limit stops instead of overflowing.
            const int64_t step = *first <= *second ? 1 : -1;
            for (int64_t number = *first;; number += step) {
                result.Append(static_cast<int32_t>(number));
                if (number == *second) break;
            }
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
    std::ranges::sort(levels);
    const auto duplicates = std::ranges::unique(levels);
    levels.erase(duplicates.begin(), duplicates.end());
    return levels;
}

std::string RemoveWhitespace(std::string_view text) {
    std::string result;
    std::ranges::copy_if(text, std::back_inserter(result),
                         [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    return result;
}

std::optional<int32_t> TryParseNumber(std::string_view text) {
    return Engine::ParseNumber<int32_t>(text);
}

}  // namespace Brisklet
