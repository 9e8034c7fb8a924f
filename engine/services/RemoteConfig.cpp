/*
 * Implements the typed reads over the JSON object that a derived service supplies through
 * Values(). Each getter looks its key up with Find, then converts according to the JSON kind it
 * meets. Absent and unconvertible values both end in the default, while a read before the first
 * delivery throws.
 */
#include "engine/services/RemoteConfig.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/content/JsonReader.h"
#include "engine/core/NumberText.h"

namespace Engine {
namespace {

// Not owned: a service has to take itself out before it is destroyed, as FileRemoteConfig does.
RemoteConfig* g_Current = nullptr;

template <class Integer>
std::optional<int32_t> Narrow(Integer number) {
    // std::in_range compares by value whatever the signedness, so 3000000000 is refused and not
    // wrapped to a negative number.
    if (!std::in_range<int32_t>(number)) return std::nullopt;
    return static_cast<int32_t>(number);
}

std::optional<int32_t> ToInt(const nlohmann::json& value) {
    // Unsigned first: the largest of them do not fit a signed 64-bit read.
    if (value.is_number_unsigned()) return Narrow(value.get<uint64_t>());
    if (value.is_number_integer()) return Narrow(value.get<int64_t>());
    if (value.is_number_float()) {
        // Truncation comes before the range test: 2147483647.9 becomes 2147483647 and passes,
        // while 2147483648.0 is refused. A double holds both limits exactly.
        const double number = std::trunc(value.get<double>());
        if (number < std::numeric_limits<int32_t>::min() ||
            number > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(number);
    }
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) return ParseNumber<int32_t>(value.get_ref<const std::string&>());
    return std::nullopt;
}

}  // namespace

RemoteConfig* RemoteConfig::Current() {
    return g_Current;
}

void RemoteConfig::SetCurrent(RemoteConfig* service) {
    g_Current = service;
}

const nlohmann::json* RemoteConfig::Find(std::string_view key) const {
    if (!HasConfig()) throw std::runtime_error("remote configuration is not available");
    const nlohmann::json& values = Values();
    const auto it = values.find(key);
    // The pointer leads into the service's own JSON and is good only until the values are
    // replaced, so the getters copy out of it at once.
    return it == values.end() ? nullptr : &*it;
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    const nlohmann::json* value = Find(key);
    if (!value) return std::string(defaultValue);
    if (value->is_string()) return value->get<std::string>();
    // Booleans and null are left out and give the default, although GetInt does read a boolean.
    if (value->is_number() || value->is_object() || value->is_array()) return value->dump();
    return std::string(defaultValue);
}

int32_t RemoteConfig::GetInt(std::string_view key, int32_t defaultValue) const {
    const nlohmann::json* value = Find(key);
    return value ? ToInt(*value).value_or(defaultValue) : defaultValue;
}

float RemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
    const nlohmann::json* value = Find(key);
    if (!value) return defaultValue;
    // A number that FitsFloat refuses gives the default and is never converted.
    if (value->is_number()) return Json::FitsFloat(*value) ? value->get<float>() : defaultValue;
    if (value->is_string())
        return ParseNumber<float>(value->get_ref<const std::string&>()).value_or(defaultValue);
    return defaultValue;
}

}  // namespace Engine
