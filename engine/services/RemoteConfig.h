#pragma once
// Remote configuration as the game reads it: typed reads by key over the last
// delivered configuration, a JSON object of key -> value, plus an event for each
// fresh delivery. One service is current per process; the game reaches it only
// through Current().
//
// Reads convert what they find and return the default when the key is absent
// (keys match exactly) or holds nothing convertible:
//   string: a string as is, a number as its decimal text, an object or array as
//           its compact JSON;
//   int:    an integer within 32-bit range, a float truncated toward zero, a bool
//           as 0 or 1, a string that is wholly a 32-bit integer;
//   float:  a number, a string that is wholly a number.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"

namespace Engine {

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    // The process-wide service, or nullptr when none is installed.
    static RemoteConfig* Current();
    static void SetCurrent(RemoteConfig* service);

    virtual bool IsCoreRunning() const = 0;
    // Whether a configuration has been delivered. Until then every read throws
    // std::runtime_error "remote configuration is not available".
    virtual bool HasConfig() const = 0;

    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;

    // Raised each time a fresh configuration has been delivered.
    Event<> Loaded;

protected:
    // The delivered key -> value object; asked only while HasConfig().
    virtual const nlohmann::json& Values() const = 0;

private:
    // The key's value, or nullptr when absent; throws while no configuration is there.
    const nlohmann::json* Find(std::string_view key) const;
};

}  // namespace Engine
