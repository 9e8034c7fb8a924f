#include "engine/content/JsonReader.h"

#include <algorithm>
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

}  // namespace

nlohmann::json Parse(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonError(fmt::format("malformed JSON: {}", error.what()));
    }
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
    return ReadAs<float>(object, name, "a number",
                         [](const nlohmann::json& value) { return value.is_number(); });
}

std::optional<bool> ReadBool(const nlohmann::json& object, std::string_view name) {
    return ReadAs<bool>(object, name, "a boolean",
                        [](const nlohmann::json& value) { return value.is_boolean(); });
}

}  // namespace Engine::Json
