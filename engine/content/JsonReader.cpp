#include "engine/content/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace Engine::Json {
namespace {

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// Numbers show their value, since "number" alone does not say why 2.5 is no integer.
std::string Describe(const nlohmann::json& value) {
    if (value.is_number() || value.is_boolean())
        return fmt::format("{} {}", value.type_name(), value.dump());
    return value.type_name();
}

bool IsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int32_t>(value.get<uint64_t>());
    return value.is_number_integer() && std::in_range<int32_t>(value.get<int64_t>());
}

template <class T, class Accepts>
std::optional<T> ReadAs(const nlohmann::json& object, std::string_view name,
                        std::string_view expected, Accepts accepts) {
    const nlohmann::json* value = FindMember(object, name);
    if (!value || value->is_null()) return std::nullopt;
    if (!accepts(*value)) {
        throw JsonError(
            fmt::format("member \"{}\": expected {}, got {}", name, expected, Describe(*value)));
    }
    return value->get<T>();
}

struct Place {
    std::size_t Line = 1;
    std::size_t Column = 1;
};

// Line and column of the character after the first `offset` bytes.
Place PlaceAt(std::string_view text, std::size_t offset) {
    Place place;
    for (const char c : text.substr(0, offset)) {
        if (c == '\n') {
            ++place.Line;
            place.Column = 1;
        } else {
            ++place.Column;
        }
    }
    return place;
}

// Refuses documents nesting deeper than MaxNesting before anything is built:
// brackets outside strings are counted.
void CheckNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxNesting) {
                const Place place = PlaceAt(text, i);
                throw JsonError(fmt::format(
                    "nesting too deep at line {}, column {}: more than {} levels of arrays and "
                    "objects",
                    place.Line, place.Column, MaxNesting));
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

// The library's own tree builder, with every fault it meets turned into a
// JsonError that says where: a number overflowing a double reaches here as
// well, where the library alone would not tell its place.
class PlacedDomBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    PlacedDomBuilder(nlohmann::json& document, std::string_view text)
        : json_sax_dom_parser(document, true), m_Text(text) {}

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        if constexpr (std::is_same_v<Exception, nlohmann::json::out_of_range>) {
            // The position is just past the number.
            const Place place = PlaceAt(m_Text, position - std::min(position, token.size()));
            // A number may be a megabyte of digits: its start says enough.
            throw JsonError(
                fmt::format("number out of range at line {}, column {}: {:.40} does "
                            "not fit a double",
                            place.Line, place.Column, token));
        }
        // What follows the library's "[json.exception.parse_error.101] " tag gives line and column.
        std::string_view detail = error.what();
        if (const std::size_t tag = detail.find("] "); tag != std::string_view::npos)
            detail.remove_prefix(tag + 2);
        throw JsonError(fmt::format("malformed JSON: {}", detail));
    }

private:
    std::string_view m_Text;
};

}  // namespace

nlohmann::json Parse(std::string_view text) {
    // The library ends its input at a NUL byte; what follows one would go unread.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const Place place = PlaceAt(text, nul);
        throw JsonError(fmt::format("a NUL byte at line {}, column {}", place.Line, place.Column));
    }
    CheckNesting(text);
    nlohmann::json document;
    PlacedDomBuilder builder(document, text);
    nlohmann::json::sax_parse(text, &builder);
    return document;
}

bool FitsFloat(const nlohmann::json& value) {
    return value.is_number() &&
           std::abs(value.get<double>()) <= double{std::numeric_limits<float>::max()};
}

const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    if (const auto exact = object.find(name); exact != object.end()) return &*exact;
    for (const auto& [key, value] : object.get_ref<const nlohmann::json::object_t&>())
        if (EqualsIgnoringCase(key, name)) return &value;
    return nullptr;
}

std::optional<std::string> ReadString(const nlohmann::json& object, std::string_view name) {
    return ReadAs<std::string>(object, name, "a string",
                               [](const nlohmann::json& value) { return value.is_string(); });
}

std::optional<int32_t> ReadInt(const nlohmann::json& object, std::string_view name) {
    return ReadAs<int32_t>(object, name, "an integer within 32-bit range", IsInt32);
}

std::optional<float> ReadFloat(const nlohmann::json& object, std::string_view name) {
    return ReadAs<float>(object, name, "a number within float range", FitsFloat);
}

std::optional<bool> ReadBool(const nlohmann::json& object, std::string_view name) {
    return ReadAs<bool>(object, name, "a boolean",
                        [](const nlohmann::json& value) { return value.is_boolean(); });
}

}  // namespace Engine::Json
